#pragma once

#include "platform/control_host.h"
#include "platform/controls.h"

// A blank background container parked outside the main window.
class Reverb : public ostrik::ControlHost
{
    Q_OBJECT
public:
    Reverb();
    static QWidget *create() { return new Reverb; }

    ostrik::Canvas *Canvas1() const { return control<ostrik::Canvas>("Canvas1"); }
};
