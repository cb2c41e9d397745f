#pragma once

#include "platform/control_inventory.h"
#include "widgets/container.h"

#define OSTRIK_REVERB_CONTROLS(X) X(Canvas1, ostrik::Canvas)

// A blank background container parked outside the main window.
class Reverb : public ostrik::Container<Reverb>
{
    Q_OBJECT
    OSTRIK_DECLARE_CONTROLS(OSTRIK_REVERB_CONTROLS)

public:
    Reverb();
};
