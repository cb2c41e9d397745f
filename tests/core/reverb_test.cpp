/*
 * Checks recomputeReverbTimes, which turns one family's row of note-length texts and a pre-delay
 * mode into eight reverb row texts, each with a noData flag. The note rows are the texts the
 * labels show, built by test::calculatedTable or by noteTableTexts over noteLengths, so expected
 * values carry the labels' rounding. Worked tables fix exact rows at several tempos. Sweeps over
 * every whole tempo check several things: which rows lack a value, that each text reads back as
 * itself, that the first five rows change between modes only through the pre-delay P, and the
 * extra 20 ms in dotted and triplet rooms.
 */
#include "core/reverb.h"

#include "core/note_durations.h"
#include "core/number_text.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ostrik::core {
namespace {

using enum NoteFamily;
using enum PreDelayMode;

// Every pre-delay mode, looped over by the zero-row test and the sweep.
constexpr PreDelayMode kModes[] = {VeryFast, FastI, FastII, Half, Slow, VerySlow};

// In the order of `ReverbRow`: VeryLongReverb_1, Cuadrada_Reverb_1, Redonda_Reverb_1,
// Blanca_Reverb_1, Negra_Reverb_1, Corchea_Reverb_1, Sala_Reverb_1, Sala_Reverb_2.
using RowTexts = std::array<std::string_view, kReverbRowCount>;

// Builds the whole table for the tempo text and returns a copy of one family's row.
NoteRowTexts rowAt(const char *tempoText, NoteFamily family)
{
    const NoteTableTexts table = test::calculatedTable(tempoText);
    return at(table, family);
}

void expectRows(const ReverbRows &rows, const RowTexts &expected)
{
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(rows.texts[i], expected[i]) << "row " << i;
        // The flag must agree with the text both ways: no placeholder without the flag, and no
        // flag over a number.
        EXPECT_EQ(rows.noData[i], rows.texts[i] == kNoDataText) << "row " << i;
    }
}

// --- Worked values -------------------------------------------------------------------

struct ReverbCase
{
    const char *name;
    const char *tempoText;
    NoteFamily family;
    PreDelayMode mode;
    RowTexts expected;
};

using ReverbTimes = test::TableTest<ReverbCase>;

TEST_P(ReverbTimes, WorkedRows)
{
    const ReverbCase &c = GetParam();
    expectRows(recomputeReverbTimes(c.family, c.mode, rowAt(c.tempoText, c.family)), c.expected);
}

constexpr std::string_view kNo = kNoDataText;

// At 120 BPM straight, Very Fast subtracts P = 7.82, the 1/256 note. The first row is four whole
// notes less P: 4 × 2000 - 7.82 = 7992.18. The two rooms are 62.5 - 7.82 = 54.68 and 125 - 7.82 =
// 117.18. Each slower mode takes a longer note as P, so the same rows lose more; Half subtracts
// 62.5, giving 7937.5.
const ReverbCase kReverbCases[] = {
    // Every family and mode at 120 BPM.
    {"straight_very_fast",
     "120",
     Normal,
     VeryFast,
     {"7992.18", "3992.18", "1992.18", "992.18", "492.18", "242.18", "54.68", "117.18"}},
    {"straight_fast1",
     "120",
     Normal,
     FastI,
     {"7984.37", "3984.37", "1984.37", "984.37", "484.37", "234.37", "46.87", "109.37"}},
    {"straight_fast2",
     "120",
     Normal,
     FastII,
     {"7968.75", "3968.75", "1968.75", "968.75", "468.75", "218.75", "31.25", "93.75"}},
    {"straight_half",
     "120",
     Normal,
     Half,
     {"7937.5", "3937.5", "1937.5", "937.5", "437.5", "187.5", "62.5", "187.5"}},
    {"straight_slow",
     "120",
     Normal,
     Slow,
     {"7875", "3875", "1875", "875", "375", "125", kNo, "125"}},
    {"straight_very_slow",
     "120",
     Normal,
     VerySlow,
     {"7750", "3750", "1750", "750", "250", kNo, kNo, kNo}},
    {"dotted_very_fast",
     "120",
     Dotted,
     VeryFast,
     {"11988.28", "5988.28", "2988.28", "1488.28", "738.28", "363.28", "102.03", "175.78"}},
    {"dotted_fast1",
     "120",
     Dotted,
     FastI,
     {"11976.56", "5976.56", "2976.56", "1476.56", "726.56", "351.56", "90.31", "164.06"}},
    {"dotted_fast2",
     "120",
     Dotted,
     FastII,
     {"11953.12", "5953.12", "2953.12", "1453.12", "703.12", "328.12", "66.87", "140.62"}},
    // The second room takes the straight rule in every family: eighth note less P.
    {"dotted_half",
     "120",
     Dotted,
     Half,
     {"11906.25", "5906.25", "2906.25", "1406.25", "656.25", "281.25", "93.75", "281.25"}},
    {"dotted_slow",
     "120",
     Dotted,
     Slow,
     {"11812.5", "5812.5", "2812.5", "1312.5", "562.5", "187.5", "93.75", "187.5"}},
    {"dotted_very_slow",
     "120",
     Dotted,
     VerySlow,
     {"11625", "5625", "2625", "1125", "375", kNo, kNo, kNo}},
    // Four times the shown 666.67 is 2666.68: 2664.07, not 2664.06.
    {"triplet_very_fast",
     "120",
     Triplet,
     VeryFast,
     {"2664.07", "1330.73", "664.06", "330.73", "164.06", "80.73", "38.23", "39.06"}},
    {"triplet_fast1",
     "120",
     Triplet,
     FastI,
     {"2661.47", "1328.13", "661.46", "328.13", "161.46", "78.13", "35.63", "36.46"}},
    {"triplet_fast2",
     "120",
     Triplet,
     FastII,
     {"2656.26", "1322.92", "656.25", "322.92", "156.25", "72.92", "30.42", "31.25"}},
    {"triplet_half",
     "120",
     Triplet,
     Half,
     {"2645.84", "1312.5", "645.83", "312.5", "145.83", "62.5", "20.83", "62.5"}},
    // 83.34 halved twice: 41.67, then 20.835, a third decimal.
    {"triplet_slow",
     "120",
     Triplet,
     Slow,
     {"2625.01", "1291.67", "625", "291.67", "125", "41.67", "20.835", "41.67"}},
    {"triplet_very_slow",
     "120",
     Triplet,
     VerySlow,
     {"2583.34", "1250", "583.33", "250", "83.33", kNo, kNo, kNo}},

    // The bounds of the tempo range, as a family switch computes them.
    {"bpm30_straight",
     "30",
     Normal,
     VeryFast,
     {"31968.75", "15968.75", "7968.75", "3968.75", "1968.75", "968.75", "218.75", "468.75"}},
    {"bpm30_dotted",
     "30",
     Dotted,
     VeryFast,
     {"47953.12", "23953.12", "11953.12", "5953.12", "2953.12", "1453.12", "348.12", "703.12"}},
    {"bpm30_triplet",
     "30",
     Triplet,
     VeryFast,
     {"10656.26", "5322.92", "2656.25", "1322.92", "656.25", "322.92", "92.92", "156.25"}},
    {"bpm300_straight",
     "300",
     Normal,
     VeryFast,
     {"3196.87", "1596.87", "796.87", "396.87", "196.87", "96.87", "21.87", "46.87"}},
    {"bpm300_dotted",
     "300",
     Dotted,
     VeryFast,
     {"4795.3", "2395.3", "1195.3", "595.3", "295.3", "145.3", "52.8", "70.3"}},
    {"bpm300_triplet",
     "300",
     Triplet,
     VeryFast,
     {"1065.63", "532.29", "265.62", "132.29", "65.62", "32.29", "27.29", "15.62"}},

    // The straight 1/16 note's third decimal passes on: 1846.16 - 115.385, 230.77 / 2.
    {"bpm130_straight_slow",
     "130",
     Normal,
     Slow,
     {"7269.255", "3576.935", "1730.775", "807.695", "346.155", "115.385", kNo, "115.385"}},
    // 234.375 less the pre-delay 14.65.
    {"bpm64_straight_very_fast",
     "64",
     Normal,
     VeryFast,
     {"14985.35", "7485.35", "3735.35", "1860.35", "922.85", "454.1", "102.54", "219.725"}},
};

INSTANTIATE_TEST_SUITE_P(WorkedValues, ReverbTimes, test::rowsOf(kReverbCases), test::CaseName());

// --- Rows without a value ----------------------------------------------------------

bool hasNoData(NoteFamily family, PreDelayMode mode, ReverbRow row)
{
    // Both rooms and Corchea_Reverb_1 lack a value in Very Slow, while in Slow only the straight
    // family's first room does. These match the kNo entries of the worked table.
    const bool room = row == ReverbRow::Sala_Reverb_1 || row == ReverbRow::Sala_Reverb_2;
    if (mode == VerySlow)
        return room || row == ReverbRow::Corchea_Reverb_1;
    return mode == Slow && family == Normal && row == ReverbRow::Sala_Reverb_1;
}

// Before the first "Calculate" every note label shows "0": the rows show 0, but for
// the 20 ms that dotted and triplet rooms get in the first column's modes.
TEST(ReverbTimes, LaidOutZerosGiveZeroRows)
{
    NoteRowTexts zeros;
    zeros.fill("0");
    for (NoteFamily family : kNoteFamilies) {
        for (PreDelayMode mode : kModes) {
            SCOPED_TRACE(testing::Message() << "family " << static_cast<int>(family) << " mode "
                                            << static_cast<int>(mode));
            const ReverbRows rows = recomputeReverbTimes(family, mode, zeros);
            for (int i = 0; i < kReverbRowCount; ++i) {
                const auto row = static_cast<ReverbRow>(i);
                const bool plus20 = row == ReverbRow::Sala_Reverb_1 && family != Normal
                                    && (mode == VeryFast || mode == FastI || mode == FastII);
                const std::string expected = hasNoData(family, mode, row) ? std::string(kNoDataText)
                                             : plus20                     ? "20"
                                                                          : "0";
                EXPECT_EQ(at(rows.texts, row), expected) << i;
            }
        }
    }
}

TEST(ReverbTimes, TextsThatAreNotNumbersCountAsZero)
{
    NoteRowTexts row = rowAt("120", Normal);
    at(row, NoteValue::Extra1) = "NO DATA!";
    at(row, NoteValue::Redonda) = "";
    const ReverbRows rows = recomputeReverbTimes(Normal, VeryFast, row);
    // Extra1 is P in Very Fast, so P reads as 0 and the rows are the bare notes. The three rows
    // built on Redonda give 0 from its empty text. Blanca 1000, Negra 500, Corchea 250, Fusa 62.5
    // and SemiCor 125 pass through unchanged.
    expectRows(rows, {"0", "0", "0", "1000", "500", "250", "62.5", "125"});
}

// --- Every whole tempo -----------------------------------------------------------------

TEST(ReverbSweep, EveryTempoFamilyAndMode)
{
    // Runs kMinTempo to kMaxTempo inclusive, building the note texts straight from noteLengths of
    // each whole tempo.
    for (int bpm = kMinTempo; bpm <= kMaxTempo; ++bpm) {
        SCOPED_TRACE(bpm);
        const NoteTableTexts table = noteTableTexts(noteLengths(Currency::fromInt(bpm)));
        for (NoteFamily family : kNoteFamilies) {
            const NoteRowTexts &notes = at(table, family);
            const PreDelayTexts preDelays = preDelayTexts(notes);
            // What the five rows that every mode shares add up to with the pre-delay.
            std::array<std::optional<Currency>, kReverbRowCount> lengths;
            for (PreDelayMode mode : kModes) {
                SCOPED_TRACE(testing::Message() << "family " << static_cast<int>(family) << " mode "
                                                << static_cast<int>(mode));
                const ReverbRows rows = recomputeReverbTimes(family, mode, notes);
                // P for this mode is read from its pre-delay text, so the totals below compare
                // what the labels show.
                const Currency p = readCurrency(at(preDelays, mode));
                for (int i = 0; i < kReverbRowCount; ++i) {
                    const auto row = static_cast<ReverbRow>(i);
                    const std::string &text = at(rows.texts, row);
                    // ASSERT ends the test before a NO DATA text could reach readCurrency below.
                    ASSERT_EQ(at(rows.noData, row), hasNoData(family, mode, row)) << i;
                    if (at(rows.noData, row)) {
                        EXPECT_EQ(text, kNoDataText) << i;
                        continue;
                    }
                    const Currency value = readCurrency(text);
                    // The text must be canonical, with no trailing zeros and nothing past four
                    // decimals, or toText would write the amount differently.
                    EXPECT_EQ(toText(value), text) << i; // reads back as itself
                    EXPECT_GT(value, Currency{}) << i; // every pre-delay is shorter
                    // Rows up to Negra_Reverb_1 have a value in every mode. The first mode stores
                    // value + P for each, and every later mode must reach the same total.
                    if (i <= static_cast<int>(ReverbRow::Negra_Reverb_1)) {
                        auto &length = lengths[static_cast<std::size_t>(i)];
                        if (!length)
                            length = value + p;
                        EXPECT_EQ(value + p, *length) << i << ": differs only through P";
                    }
                }
                // In straight Half, the second room equals Corchea_Reverb_1; at 120 BPM both are
                // 187.5.
                if (mode == Half && family == Normal) {
                    EXPECT_EQ(at(rows.texts, ReverbRow::Sala_Reverb_2),
                              at(rows.texts, ReverbRow::Corchea_Reverb_1));
                }
            }
        }
    }
}

// The dotted and triplet rooms of the first column are 20 ms longer than the
// straight rule would make them.
TEST(ReverbSweep, DottedAndTripletFirstRoomsGetTwentyMore)
{
    for (int bpm = kMinTempo; bpm <= kMaxTempo; ++bpm) {
        const NoteTableTexts table = noteTableTexts(noteLengths(Currency::fromInt(bpm)));
        for (NoteFamily family : {Dotted, Triplet}) {
            for (PreDelayMode mode : {VeryFast, FastI, FastII}) {
                const NoteRowTexts &notes = at(table, family);
                // Applies another family's rule to the same notes, so the two results differ only
                // by the rule, not by note lengths.
                const auto room = [&](NoteFamily rule) {
                    const ReverbRows rows = recomputeReverbTimes(rule, mode, notes);
                    return readCurrency(at(rows.texts, ReverbRow::Sala_Reverb_1));
                };
                // The difference is compared exactly in Currency, with no rounding allowance.
                EXPECT_EQ(room(family) - room(Normal), Currency::fromInt(20)) << bpm;
            }
        }
    }
}

TEST(ReverbFamily, OnlyOneTwoAndThreeNameAFamily)
{
    EXPECT_EQ(noteFamilyOf(Currency::fromInt(1)), Normal);
    EXPECT_EQ(noteFamilyOf(Currency::fromInt(2)), Dotted);
    EXPECT_EQ(noteFamilyOf(Currency::fromInt(3)), Triplet);
    // Values close to a family, such as 1.5 and raw 10001 (1.0001), are rejected along with zero,
    // 4 and -1.
    for (Currency other : {Currency{}, Currency::fromInt(4), Currency::fromInt(-1),
                           Currency::fromDouble(1.5), Currency::fromRaw(10001)})
        EXPECT_EQ(noteFamilyOf(other), std::nullopt) << toText(other);
}

TEST(ReverbPreDelay, EachModeCopiesItsNoteAndTheEarlyReflectionsRunFrom1To512Up)
{
    // At 120 dotted, the pre-delays run from the 1/256 note 11.72 through longer notes, and the
    // early reflections start one note shorter, at 5.86.
    const NoteRowTexts notes = rowAt("120", Dotted);
    EXPECT_EQ(preDelayTexts(notes),
              (PreDelayTexts{"11.72", "23.44", "46.88", "93.75", "187.5", "375"}));
    EXPECT_EQ(earlyReflectionTexts(notes),
              (EarlyReflectionTexts{"5.86", "11.72", "23.44", "46.88", "93.75", "187.5"}));
}

} // namespace
} // namespace ostrik::core
