#include "core/tempo_calculator.h"

#include "core/number_text.h"

namespace ostrik::core {

Calculation calculate(Currency tempo)
{
    const NoteLengths lengths = noteLengths(tempo);

    Calculation result;
    result.notes = noteTableTexts(lengths);
    for (NoteFamily family : kNoteFamilies)
        at(result.release4Holders, family) = toText(releaseSum(at(lengths, family)));

    // The straight sections are what choosing the straight family shows: Release4 the
    // straight holder, Hold2 the 1/256 note, which is the 1/128 note halved and rounded
    // up, and the early reflections the texts of the Doubles the labels were written
    // from, which are the labels' texts.
    result.sections = familySections(NoteFamily::Normal, at(result.notes, NoteFamily::Normal),
                                     at(result.release4Holders, NoteFamily::Normal));
    return result;
}

FamilySections familySections(NoteFamily family, const NoteRowTexts &row,
                              std::string_view release4Holder)
{
    return {
        .compressor = familyCompressorTexts(family, row, release4Holder),
        .preDelays = preDelayTexts(row),
        .reverb = recomputeReverbTimes(family, PreDelayMode::VeryFast, row),
        .earlyReflections = earlyReflectionTexts(row),
    };
}

} // namespace ostrik::core
