#pragma once

#include "platform/control_inventory.h"
#include "widgets/container.h"

#define OSTRIK_FREQUENCIES_CONTROLS(X) X(Frecuencias_EQ, ostrik::Canvas)

// The note frequency panel: pick a note, an octave and an octave numbering, read
// the note's frequency.
class Frequencies : public ostrik::Container<Frequencies>
{
    Q_OBJECT
    OSTRIK_DECLARE_CONTROLS(OSTRIK_FREQUENCIES_CONTROLS)

public:
    Frequencies();
};
