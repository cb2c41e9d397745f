#pragma once

#include "core/note_durations.h"
#include "core/note_types.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The compressor page: attack, release and hold times taken from the note lengths
// of a family.
namespace ostrik::core {

// The twelve compressor value labels, in the order of their arrays.
enum class CompressorLabel : int {
    Ataque1,
    Ataque2,
    Ataque3,
    Ataque4,
    Release1,
    Release2,
    Release3,
    Release4,
    Hold1,
    Hold2,
    Hold3,
    Hold4,
};

inline constexpr int kCompressorLabelCount = 12;

constexpr int indexOf(CompressorLabel label)
{
    return static_cast<int>(label);
}

// Texts of the twelve labels, indexed by `CompressorLabel`.
using CompressorTexts = std::array<std::string, kCompressorLabelCount>;

// The hidden holders of each family's Release4 text (Release4COPIA, Release4DVarTXT,
// Release4TVarTXT), one per family (reach them with `at`); only "Calculate" fills them.
using Release4Holders = std::array<std::string, kNoteFamilyCount>;

// The note whose length `label` shows in `family`. Hold1 and Hold2 show the 1/512 and
// 1/256 notes in the straight family, the other way round in the dotted and triplet
// ones. Release4 shows no single note (nullopt): it is the release sum.
std::optional<NoteValue> compressorNote(NoteFamily family, CompressorLabel label);

// A family's release sum: the 1/128 and 1/64 notes added first, then the 1/16 note;
// not rounded again, so the straight sum keeps the 1/16 note's third decimal.
double releaseSum(const NoteRow &row);

// What choosing a family copies: the texts of the family's note labels, unchanged,
// and for Release4 the text of the family's Release4 holder.
CompressorTexts familyCompressorTexts(NoteFamily family, const NoteRowTexts &row,
                                      std::string_view release4Holder);

} // namespace ostrik::core
