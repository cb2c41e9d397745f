/*
 * Turns a clicked note into the frequency panel's stored bases, and turns the stored selection
 * into the rounded frequency and the text its label shows.
 */
#include "core/note_frequency.h"

#include "core/number_text.h"
#include "core/rounding.h"

#include <cstddef>

namespace ostrik::core {

FrequencyNoteValues frequencyNoteValues(Note note)
{
    const Currency base = at(kFrequencyNotes, note).base;
    return {base, halved(base)};
}

std::optional<FrequencyResult> computeFrequency(const FrequencyInputs &inputs)
{
    const std::optional<OctaveNumbering> numbering = octaveNumbering(inputs.Radio_Sistema);
    if (!numbering)
        return std::nullopt;
    // The halved base is multiplied, never a rounded first-numbering result halved.
    const Currency base = *numbering == OctaveNumbering::First ? inputs.NOTA : inputs.NOTA2;
    // With the second numbering A in box 3 gives 27.5 x 8 = 220, so 440 Hz comes one box higher.
    const Currency frequency = roundUpToHundredths(base * inputs.OCTAVA);
    return FrequencyResult{frequency, toText(frequency)};
}

} // namespace ostrik::core
