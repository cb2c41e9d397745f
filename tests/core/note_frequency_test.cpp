/*
 * Tests the frequency panel's core: the table of note bases, the nine octave multipliers, the
 * values a note click stores, and computeFrequency, which multiplies NOTA under the first
 * numbering or NOTA2 under the second by the box's OCTAVA and shows the product rounded up to a
 * hundredth. The helper `shown` replays the panel's order of note click, box choice and recompute,
 * so the worked cases and the grid sweeps all check that same path. The worked cases pin exact
 * values and texts. The grid tests use the rules in note_grid.h to check every note, box and
 * numbering for upward rounding, octave steps and pitch order.
 */
#include "core/note_frequency.h"

#include "note_grid.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

using namespace ostrik::core;
using namespace ostrik::core::test;

// Looks the row up by indexOf(note), so kFrequencyNotes must be laid out in that order rather than
// in pitch order.
const FrequencyNote &row(Note note)
{
    return rowOf(kFrequencyNotes, note);
}

// What the result label shows after the panel's clicks chose note, box and system:
// the note click's stored values, the box's multiplier, then the recompute.
FrequencyResult shown(Note note, int box, std::int64_t system)
{
    // The click yields both the base (NOTA) and its half (NOTA2); both are passed in, and the
    // system decides which one is multiplied.
    const FrequencyNoteValues values = frequencyNoteValues(note);
    // box indexes kFrequencyOctaves directly, so it must lie from 0 to 8.
    const std::optional<FrequencyResult> result
        = computeFrequency({.Radio_Sistema = system,
                            .NOTA = values.NOTA,
                            .NOTA2 = values.NOTA2,
                            .OCTAVA = kFrequencyOctaves[static_cast<std::size_t>(box)]});
    // A missing result fails here; the default result is returned so the calling test still runs
    // and reports its own mismatches.
    EXPECT_TRUE(result.has_value());
    return result.value_or(FrequencyResult{});
}

TEST(FrequencyTables, NoteBasesAsTheyStand)
{
    // Slots follow indexOf order, starting at A, then A# and B, then C up to G#.
    const FrequencyNote expected[] = {
        {Note::A, c(55)},           {Note::ASharp, c(58.2705)}, {Note::B, c(61.7354)},
        {Note::C, c(32.7032)},      {Note::CSharp, c(34.6478)}, {Note::D, c(36.7081)},
        {Note::DSharp, c(38.8909)}, {Note::E, c(41.2034)},      {Note::F, c(43.6535)},
        {Note::FSharp, c(46.2493)}, {Note::G, c(48.9994)},      {Note::GSharp, c(51.9131)},
    };
    // Checking the note as well as the base catches a row that has moved to another slot.
    for (int i = 0; i < kNoteCount; ++i) {
        SCOPED_TRACE(i);
        const auto at = static_cast<std::size_t>(i);
        EXPECT_EQ(kFrequencyNotes[at].note, expected[at].note);
        EXPECT_EQ(kFrequencyNotes[at].base, expected[at].base);
    }
}

// Every base is the equal-tempered frequency rounded to the nearest ten-thousandth,
// so the notes rise from C to B: a slipped digit in any row shows here.
TEST(FrequencyTables, BasesAreTemperedAndRiseFromCToB)
{
    for (Note note : kPitchOrder) {
        SCOPED_TRACE(indexOf(note));
        // A tolerance of half a ten-thousandth requires the nearest four-decimal value: A# is
        // 55·2^(1/12) = 58.27047…, held as 58.2705.
        EXPECT_NEAR(row(note).base.toDouble(), temperedFrequency(note), 0.00005);
    }
    // A strict rise along kPitchOrder catches a base typed into a neighbouring row.
    for (std::size_t i = 1; i < kPitchOrder.size(); ++i)
        EXPECT_LT(row(kPitchOrder[i - 1]).base, row(kPitchOrder[i]).base);
}

TEST(FrequencyTables, OctaveBoxesDoubleFromOne)
{
    const std::array<Currency, kFrequencyOctaveCount> expected = {
        c(1), c(2), c(4), c(8), c(16), c(32), c(64), c(128), c(256),
    };
    // Box n multiplies by 2^n; the grid sweep relies on this when it shifts the base by box.
    EXPECT_EQ(kFrequencyOctaves, expected);
}

TEST(FrequencyNoteClick, StoresTheBaseAndItsHalf)
{
    // Worked halves: 55 halves exactly to 27.5, and C's 32.7032 to 16.3516.
    EXPECT_EQ(frequencyNoteValues(Note::A).NOTA, c(55));
    EXPECT_EQ(frequencyNoteValues(Note::A).NOTA2, c(27.5));
    EXPECT_EQ(frequencyNoteValues(Note::C).NOTA2, c(16.3516));
    // A#'s 58.2705 ends in an odd digit, so its half 29.13525 goes up to 29.1353.
    EXPECT_EQ(frequencyNoteValues(Note::ASharp).NOTA2, c(29.1353));
    for (const FrequencyNote &note : kFrequencyNotes) {
        SCOPED_TRACE(indexOf(note.note));
        const FrequencyNoteValues values = frequencyNoteValues(note.note);
        EXPECT_EQ(values.NOTA, note.base);
        // The half must round its dropped fifth decimal up, for every note, not just the spot
        // checks above.
        expectHalvedUpward(values.NOTA2, values.NOTA);
    }
}

// One worked cell: box is the octave box index, system the stored numbering, and frequency and
// text what the result label must show.
struct FrequencyCase
{
    const char *name;
    Note note;
    int box;
    std::int64_t system;
    Currency frequency;
    const char *text;
};

// The second numbering in box n matches the first in box n−1 whenever the base halves exactly; for
// example, A2Second and A1First both give 110.
const FrequencyCase kFrequencyCases[] = {
    // Note A in every box of both numberings.
    {"A0First", Note::A, 0, kFirst, c(55), "55"},
    {"A1First", Note::A, 1, kFirst, c(110), "110"},
    {"A2First", Note::A, 2, kFirst, c(220), "220"},
    {"A3First", Note::A, 3, kFirst, c(440), "440"},
    {"A4First", Note::A, 4, kFirst, c(880), "880"},
    {"A5First", Note::A, 5, kFirst, c(1760), "1760"},
    {"A6First", Note::A, 6, kFirst, c(3520), "3520"},
    {"A7First", Note::A, 7, kFirst, c(7040), "7040"},
    {"A8First", Note::A, 8, kFirst, c(14080), "14080"},
    {"A0Second", Note::A, 0, kSecond, c(27.5), "27.5"},
    {"A1Second", Note::A, 1, kSecond, c(55), "55"},
    {"A2Second", Note::A, 2, kSecond, c(110), "110"},
    {"A3Second", Note::A, 3, kSecond, c(220), "220"},
    {"A4Second", Note::A, 4, kSecond, c(440), "440"},
    {"A5Second", Note::A, 5, kSecond, c(880), "880"},
    {"A6Second", Note::A, 6, kSecond, c(1760), "1760"},
    {"A7Second", Note::A, 7, kSecond, c(3520), "3520"},
    {"A8Second", Note::A, 8, kSecond, c(7040), "7040"},
    // C: the same pitch one box apart, and the panel's smallest value.
    {"C3First", Note::C, 3, kFirst, c(261.63), "261.63"},
    {"C4Second", Note::C, 4, kSecond, c(261.63), "261.63"},
    {"C0Second", Note::C, 0, kSecond, c(16.36), "16.36"},
    {"C1First", Note::C, 1, kFirst, c(65.41), "65.41"},
    {"C3Second", Note::C, 3, kSecond, c(130.82), "130.82"},
    // Upward, never to the nearest hundredth.
    {"ASharp0First", Note::ASharp, 0, kFirst, c(58.28), "58.28"},
    {"G0First", Note::G, 0, kFirst, c(49), "49"},
    {"G4First", Note::G, 4, kFirst, c(784), "784"},
    {"FSharp2First", Note::FSharp, 2, kFirst, c(185), "185"},
    // The panel's largest value, and its half.
    {"B8First", Note::B, 8, kFirst, c(15804.27), "15804.27"},
    {"B8Second", Note::B, 8, kSecond, c(7902.14), "7902.14"},
    // A halved base with a dropped fifth decimal (29.13525 held as 29.1353);
    // cutting it off instead would show 7458.62.
    {"ASharp8Second", Note::ASharp, 8, kSecond, c(7458.64), "7458.64"},
};

using FrequencyWorkedValues = TableTest<FrequencyCase>;

TEST_P(FrequencyWorkedValues, ShowsTheFrequencyAndItsText)
{
    const FrequencyCase &t = GetParam();
    const FrequencyResult result = shown(t.note, t.box, t.system);
    EXPECT_EQ(result.FRECUENCIA, t.frequency);
    EXPECT_EQ(result.text, t.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrequencyWorkedValues, rowsOf(kFrequencyCases),
                         ostrik::core::test::CaseName());

TEST(FrequencyStart, OpensOnAInBoxZeroShowing55)
{
    // The start state must give 55, so the starting numbering has to multiply NOTA rather than the
    // halved 27.5.
    const FrequencyNoteValues values = frequencyNoteValues(kStartNote);
    EXPECT_EQ(values.NOTA, c(55));
    EXPECT_EQ(values.NOTA2, c(27.5));
    const Currency octava = kFrequencyOctaves[boxIndex(kStartOctaveBox)];
    EXPECT_EQ(octava, c(1));
    const std::optional<FrequencyResult> result
        = computeFrequency({.Radio_Sistema = static_cast<std::int64_t>(kStartNumbering),
                            .NOTA = values.NOTA,
                            .NOTA2 = values.NOTA2,
                            .OCTAVA = octava});
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->FRECUENCIA, c(55));
    EXPECT_EQ(result->text, "55");
}

// Only 1 and 2 compute; any other stored system leaves the shown value alone.
TEST(FrequencyRecompute, OtherSystemsComputeNothing)
{
    // The rejected systems include 0, 3, −1 and both int64 extremes, and each must yield no
    // result.
    for (std::int64_t system : kOtherSystems) {
        SCOPED_TRACE(system);
        EXPECT_FALSE(computeFrequency(
                         {.Radio_Sistema = system, .NOTA = c(55), .NOTA2 = c(27.5), .OCTAVA = c(8)})
                         .has_value());
    }
}

// The system picks its input: the first numbering multiplies NOTA, the second NOTA2,
// even where NOTA2 is not NOTA's half.
TEST(FrequencyRecompute, EachSystemMultipliesItsOwnBase)
{
    // NOTA2 is deliberately not half of NOTA, so the result shows which input was used: 10×4 = 40
    // and 3×4 = 12.
    const FrequencyInputs inputs{
        .Radio_Sistema = kFirst, .NOTA = c(10), .NOTA2 = c(3), .OCTAVA = c(4)};
    EXPECT_EQ(computeFrequency(inputs)->FRECUENCIA, c(40));
    FrequencyInputs second = inputs;
    second.Radio_Sistema = kSecond;
    EXPECT_EQ(computeFrequency(second)->FRECUENCIA, c(12));
}

TEST(FrequencyGrid, EveryValueIsTheProductRoundedUpToAHundredth)
{
    forEachCell(kFrequencyOctaveCount, [](Note note, int box, std::int64_t system) {
        const FrequencyNoteValues values = frequencyNoteValues(note);
        // The exact product in raw units is base.raw()·2^box; for B in box 8, 617354·256 =
        // 158042624, that is 15804.2624, shown as 15804.27.
        const Currency base = system == kFirst ? values.NOTA : values.NOTA2;
        expectRoundedUpFrom(shown(note, box, system).FRECUENCIA,
                            base.raw() * (std::int64_t{1} << box));
    });
}

TEST(FrequencyGrid, EachBoxIsAnOctaveAboveThePrevious)
{
    forEachCell(kFrequencyOctaveCount, [](Note note, int box, std::int64_t system) {
        if (box > 0) {
            // Doubling the multiplier roughly doubles the shown value, with rounding below
            // allowing up to a hundredth less than twice.
            expectOctaveAbove(shown(note, box, system).FRECUENCIA,
                              shown(note, box - 1, system).FRECUENCIA);
        }
    });
}

TEST(FrequencyGrid, SecondNumberingReachesEachPitchOneBoxHigher)
{
    forEachCell(kFrequencyOctaveCount, [](Note note, int box, std::int64_t system) {
        if (system == kSecond && box > 0) {
            // exactHalf holds when the base's last raw digit is even, as for A's 550000; A#'s
            // 582705 is odd, so its value may sit up to 0.02 higher.
            expectOneBoxHigher(shown(note, box, kSecond).FRECUENCIA,
                               shown(note, box - 1, kFirst).FRECUENCIA,
                               row(note).base.raw() % 2 == 0);
        }
    });
}

TEST(FrequencyGrid, NotesRiseFromCToBInEveryBox)
{
    forEachCell(kFrequencyOctaveCount, [](Note note, int box, std::int64_t system) {
        // Skipping C, the lowest pitch, and comparing each note with the one just below it covers
        // the whole order in every box and numbering.
        const std::size_t pitch = pitchIndex(note);
        if (pitch > 0) {
            EXPECT_LT(shown(kPitchOrder[pitch - 1], box, system).FRECUENCIA,
                      shown(note, box, system).FRECUENCIA);
        }
    });
}

TEST(FrequencyGrid, BInBoxEightIsTheLargestAndCInBoxZeroTheSmallest)
{
    // The extremes are B, the highest pitch, with multiplier 256 under the first numbering, and C
    // in box 0 from its halved base, where 16.3516 shows as 16.36.
    const Currency largest = shown(Note::B, 8, kFirst).FRECUENCIA;
    const Currency smallest = shown(Note::C, 0, kSecond).FRECUENCIA;
    forEachCell(kFrequencyOctaveCount, [&](Note note, int box, std::int64_t system) {
        const Currency value = shown(note, box, system).FRECUENCIA;
        EXPECT_LE(value, largest);
        EXPECT_GE(value, smallest);
    });
    EXPECT_EQ(largest, c(15804.27));
    EXPECT_EQ(smallest, c(16.36));
}

} // namespace
