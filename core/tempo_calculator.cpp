#include "core/tempo_calculator.h"

#include "core/number_text.h"

namespace ostrik::core {

Calculation calculate(Currency tempo)
{
    const NoteLengths lengths = noteLengths(tempo);
    const NoteRow &straight = at(lengths, NoteFamily::Normal);

    Calculation result;
    result.notes = noteTableTexts(lengths);
    const NoteRowTexts &straightTexts = at(result.notes, NoteFamily::Normal);

    FamilySections &sections = result.sections;
    sections.compressor = calculatedCompressorTexts(straight, straightTexts);
    // The straight holder is a copy of what Release4 shows; the other two sums appear
    // in Release4 only when their family is chosen.
    at(result.release4Holders, NoteFamily::Normal)
        = at(sections.compressor, CompressorLabel::Release4);
    at(result.release4Holders, NoteFamily::Dotted)
        = toText(releaseSum(at(lengths, NoteFamily::Dotted)));
    at(result.release4Holders, NoteFamily::Triplet)
        = toText(releaseSum(at(lengths, NoteFamily::Triplet)));

    // The pre-delays are copies of the straight labels and the reverb rows are read
    // back from them. The early reflections are the texts of the same Doubles the
    // labels were written from, which are the labels' texts.
    sections.preDelays = preDelayTexts(straightTexts);
    sections.reverb
        = recomputeReverbTimes(NoteFamily::Normal, PreDelayMode::VeryFast, straightTexts);
    sections.earlyReflections = earlyReflectionTexts(straightTexts);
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
