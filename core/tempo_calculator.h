#pragma once

#include "core/compressor.h"
#include "core/currency.h"
#include "core/note_durations.h"
#include "core/note_types.h"
#include "core/reverb.h"

#include <string_view>

// The two actions of the tempo calculator as texts to show: "Calculate", which fills
// the note-duration table and every section from a tempo, and the choice of a note
// family, which refills the sections from that family's labels.
namespace ostrik::core {

// The compressor and reverb pages' labels that depend on the family in use.
struct FamilySections
{
    CompressorTexts compressor;
    PreDelayTexts preDelays;
    ReverbRows reverb; // for the pre-delay mode VeryFast, which both actions select
    EarlyReflectionTexts earlyReflections;
};

// Everything "Calculate" writes: the thirty note lengths, the three Release4
// holders, and the sections of the straight family.
struct Calculation
{
    NoteTableTexts notes;
    Release4Holders release4Holders;
    FamilySections sections;
};

// "Calculate" for a tempo that `checkTempo` returned.
Calculation calculate(Currency tempo);

// Choosing `family`, from the texts its note labels and its Release4 holder show
// (they may still be the laid-out "0"s; nothing is recomputed but the reverb rows).
FamilySections familySections(NoteFamily family, const NoteRowTexts &row,
                              std::string_view release4Holder);

} // namespace ostrik::core
