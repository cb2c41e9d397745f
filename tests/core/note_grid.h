#pragma once

#include "core/currency.h"
#include "core/note_types.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

// What the tests of both note panels check their grids of note x octave box x
// numbering against: pitch order, equal temperament and the upward rounding.
namespace ostrik::core::test {

inline constexpr std::int64_t kFirst = 1;
inline constexpr std::int64_t kSecond = 2;

// Stored system values that name neither numbering.
inline constexpr std::array<std::int64_t, 5> kOtherSystems = {
    0, 3, -1, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()};

// The notes of one octave from the lowest to the highest.
inline constexpr std::array<Note, kNoteCount> kPitchOrder = {
    Note::C,      Note::CSharp, Note::D,      Note::DSharp, Note::E,      Note::F,
    Note::FSharp, Note::G,      Note::GSharp, Note::A,      Note::ASharp, Note::B,
};

// Place of a note in `kPitchOrder`.
inline std::size_t pitchIndex(Note note)
{
    std::size_t index = 0;
    while (kPitchOrder[index] != note)
        ++index;
    return index;
}

// Equal-tempered frequency of a note in the octave that runs from C up to A = 55 Hz,
// computed apart from any table; `semitonesUp` moves it higher.
inline double temperedFrequency(Note note, int semitonesUp = 0)
{
    const int fromA = static_cast<int>(pitchIndex(note)) - 9 + semitonesUp;
    return 55.0 * std::exp2(static_cast<double>(fromA) / 12.0);
}

// A panel's note table row of a note.
template<class Row, std::size_t Count>
const Row &rowOf(const std::array<Row, Count> &table, Note note)
{
    return table[static_cast<std::size_t>(indexOf(note))];
}

// Calls check(note, box, system) for every cell of a panel with `boxCount` octave
// boxes, naming the cell in failure messages.
template<class Check>
void forEachCell(int boxCount, Check check)
{
    for (Note note : kPitchOrder) {
        for (std::int64_t system : {kFirst, kSecond}) {
            for (int box = 0; box < boxCount; ++box) {
                SCOPED_TRACE(::testing::Message() << "note " << indexOf(note) << ", box " << box
                                                  << ", system " << system);
                check(note, box, system);
            }
        }
    }
}

// The second numbering's input: the half of a positive value held to four decimals,
// its dropped half ten-thousandth going up, so twice the half is the value itself
// where its last digit is even and one ten-thousandth more where it is odd.
inline void expectHalvedUpward(Currency half, Currency whole)
{
    EXPECT_EQ(2 * half.raw() - whole.raw(), whole.raw() % 2);
}

// A shown value must be the smallest hundredth that is not below the exact product.
inline void expectRoundedUpFrom(Currency shown, std::int64_t exactRaw)
{
    EXPECT_EQ(shown.raw() % 100, 0) << "not on a hundredth";
    EXPECT_GE(shown.raw(), exactRaw) << "below the exact product";
    EXPECT_LT(shown.raw() - exactRaw, 100) << "more than rounding up";
}

// A value computed one octave up from `lower`: twice it, less at most the hundredth
// that rounding `lower` up may have added twice.
inline void expectOctaveAbove(Currency upper, Currency lower)
{
    EXPECT_LE(upper.raw(), 2 * lower.raw());
    EXPECT_GE(upper.raw(), 2 * lower.raw() - 100);
}

// The second numbering, one box higher, against the first: equal where the input was
// halved exactly; where its last digit was odd the half went up, which may lift the
// shown value by up to 0.02.
inline void expectOneBoxHigher(Currency second, Currency first, bool exactHalf)
{
    if (exactHalf) {
        EXPECT_EQ(second, first);
    } else {
        EXPECT_GE(second, first);
        EXPECT_LE(second.raw() - first.raw(), 200);
    }
}

} // namespace ostrik::core::test
