#pragma once

#include "platform/control_host.h"
#include "platform/controls.h"

// The note frequency panel: pick a note, an octave and an octave numbering, read
// the note's frequency.
class Frequencies : public ostrik::ControlHost
{
    Q_OBJECT
public:
    Frequencies();
    static QWidget *create() { return new Frequencies; }
};
