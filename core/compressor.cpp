/*
 * Maps each compressor label to the note whose length it shows in a family, and builds a family's
 * twelve label texts. familyCompressorTexts asks compressorNote about every label and copies that
 * note's text; Release4, which has no note, takes the holder text.
 */
#include "core/compressor.h"

namespace ostrik::core {

std::optional<NoteValue> compressorNote(NoteFamily family, CompressorLabel label)
{
    using enum NoteValue;
    const bool straight = family == NoteFamily::Normal;
    switch (label) {
    case CompressorLabel::Ataque1:
        return Extra1;
    case CompressorLabel::Ataque2:
    case CompressorLabel::Release1:
    case CompressorLabel::Hold3:
        return Garra;
    case CompressorLabel::Ataque3:
    case CompressorLabel::Release2:
    case CompressorLabel::Hold4:
        return SemiFusa;
    case CompressorLabel::Ataque4:
        return Fusa;
    case CompressorLabel::Release3:
        return SemiCor;
    case CompressorLabel::Release4:
        return std::nullopt;
    case CompressorLabel::Hold1:
        // Only the Normal family counts as straight, so Hold1 and Hold2 swap notes for every other
        // family.
        return straight ? Extra2 : Extra1;
    case CompressorLabel::Hold2:
        return straight ? Extra1 : Extra2;
    }
    // Reached only for a value outside the listed labels.
    return std::nullopt;
}

double releaseSum(const NoteRow &row)
{
    // The grouping fixes the order of the Double additions, which can change the sum's last bits.
    return (at(row, NoteValue::Garra) + at(row, NoteValue::SemiFusa)) + at(row, NoteValue::SemiCor);
}

CompressorTexts familyCompressorTexts(NoteFamily family, const NoteRowTexts &row,
                                      std::string_view release4Holder)
{
    CompressorTexts texts;
    for (int i = 0; i < kCompressorLabelCount; ++i) {
        const auto label = static_cast<CompressorLabel>(i);
        if (const auto note = compressorNote(family, label))
            at(texts, label) = at(row, *note);
        else
            at(texts, label) = release4Holder;
    }
    return texts;
}

} // namespace ostrik::core
