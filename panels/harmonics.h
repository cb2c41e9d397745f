#pragma once

#include "platform/control_inventory.h"
#include "widgets/container.h"

#include <array>

// Qt's moc cannot read the C++20 library headers that the core's number type
// pulls in; it needs only the type's name.
#ifndef Q_MOC_RUN
#include "core/currency.h"
#endif

#define OSTRIK_HARMONICS_CONTROLS(X) X(Canvas1, ostrik::Canvas)

// The harmonics panel: pick a note, an octave and an octave numbering; the first
// four harmonics show in labels of the window that holds the panel, which it
// reaches only through its signals.
class Harmonics : public ostrik::Container<Harmonics>
{
    Q_OBJECT
    OSTRIK_DECLARE_CONTROLS(OSTRIK_HARMONICS_CONTROLS)

public:
    Harmonics();

signals:
    // The four harmonics of the chosen note, octave and numbering, in Hz.
    void harmonicsChanged(const std::array<ostrik::core::Currency, 4> &harmonics);
    // The pointer is over the note name (true) or has left it (false): the first
    // harmonic is shown highlighted meanwhile.
    void firstHarmonicHighlighted(bool highlighted);
};
