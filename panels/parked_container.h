#pragma once

#include "platform/control_inventory.h"
#include "widgets/container.h"

#define OSTRIK_REVERB_CONTROLS(X) X(Canvas1, ostrik::Canvas)

// The blank container that the main window parks outside its visible area (Reverb1):
// one empty canvas that draws nothing and handles no event. It has no part in the
// reverb page (whose background is the main window's canvas FondoReverb_A) nor in
// its calculator.
class Reverb : public ostrik::Container<Reverb>
{
    Q_OBJECT
    OSTRIK_DECLARE_CONTROLS(OSTRIK_REVERB_CONTROLS)

public:
    Reverb();
};
