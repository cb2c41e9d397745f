#pragma once

#include "platform/control_host.h"
#include "platform/controls.h"

// The harmonics panel: pick a note, an octave and an octave numbering; the first
// four harmonics show in the main window.
class Harmonics : public ostrik::ControlHost
{
    Q_OBJECT
public:
    Harmonics();
    static QWidget *create() { return new Harmonics; }
};
