#include "core/harmonics.h"

#include "core/number_text.h"
#include "core/rounding.h"

#include <cstddef>

namespace ostrik::core {

std::array<Currency, 4> harmonicSeries(Currency base, Currency fifth, Currency octave,
                                       Currency fifthMultiple)
{
    // Each harmonic is its whole product, rounded up once. A value of four decimals
    // times whole multipliers is exact, so neither the order of the factors nor their
    // grouping changes a result; rounding before the last factor would: A#'s second
    // harmonic is 2 x 58.2705 = 116.541, shown as 116.55, where twice the first
    // harmonic's 58.28 would show 116.56.
    return {
        roundUpToHundredths(base * octave),
        roundUpToHundredths((base * Currency::fromInt(2)) * octave),
        roundUpToHundredths(fifth * fifthMultiple),
        roundUpToHundredths((base * Currency::fromInt(4)) * octave),
    };
}

HarmonicsNoteValues harmonicsNoteValues(Note note)
{
    const HarmonicsNote &row = at(kHarmonicsNotes, note);
    return {row.base, halved(row.base), row.fifth, halved(row.fifth), row.name};
}

std::optional<HarmonicsResult> computeHarmonics(const HarmonicsInputs &inputs)
{
    const std::optional<OctaveNumbering> numbering = octaveNumbering(inputs.Radio_Sistema_Armo);
    if (!numbering)
        return std::nullopt;
    // The halved inputs are multiplied, never a rounded first-numbering result halved.
    const bool first = *numbering == OctaveNumbering::First;
    HarmonicsResult result;
    result.Armo = harmonicSeries(first ? inputs.NOTA_Armo : inputs.NOTA2_Armo,
                                 first ? inputs.Armo_QuintoGrado_ : inputs.Armo_QuintoGrado_2,
                                 inputs.OCTAVA_Armo, inputs.Multiplo_Quinto);
    for (std::size_t i = 0; i < result.Armo.size(); ++i)
        result.texts[i] = toText(result.Armo[i]);
    return result;
}

} // namespace ostrik::core
