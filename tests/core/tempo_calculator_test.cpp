#include "core/tempo_calculator.h"

#include "core/number_text.h"
#include "core/value_label.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace ostrik::core {
namespace {

using enum NoteFamily;

// Expected texts of the sections, each array in the order of its labels: Ataque1-4,
// Release1-4, Hold1-4; the six pre-delay modes from Very Fast to Very Slow;
// VeryLongReverb_1, Cuadrada_Reverb_1, Redonda_Reverb_1, Blanca_Reverb_1,
// Negra_Reverb_1, Corchea_Reverb_1, Sala_Reverb_1, Sala_Reverb_2; DL1 to DL6.
struct SectionTexts
{
    std::array<const char *, kCompressorLabelCount> compressor;
    std::array<const char *, kPreDelayModeCount> preDelays;
    std::array<const char *, kReverbRowCount> reverb;
    std::array<const char *, kEarlyReflectionCount> earlyReflections;
};

template<class Actual, class Expected>
void expectTexts(const Actual &actual, const Expected &expected, const char *what)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(actual[i], expected[i]) << what << ' ' << i;
}

void expectSections(const FamilySections &actual, const SectionTexts &expected)
{
    expectTexts(actual.compressor, expected.compressor, "compressor");
    expectTexts(actual.preDelays, expected.preDelays, "pre-delay");
    expectTexts(actual.reverb.texts, expected.reverb, "reverb row");
    expectTexts(actual.earlyReflections, expected.earlyReflections, "early reflection");
    for (bool noData : actual.reverb.noData)
        EXPECT_FALSE(noData); // Very Fast has a value for every row
}

// --- "Calculate" -----------------------------------------------------------------------

struct CalculateCase
{
    const char *name;
    const char *tempoText;
    std::array<const char *, kNoteFamilyCount> release4Holders;
    SectionTexts sections;
};

using Calculate = test::TableTest<CalculateCase>;

TEST_P(Calculate, FillsTheSectionsFromTheStraightFamily)
{
    const CalculateCase &c = GetParam();
    const Calculation result = calculate(checkTempo(c.tempoText).tempo);
    expectTexts(result.release4Holders, c.release4Holders, "Release4 holder");
    expectSections(result.sections, c.sections);
}

const CalculateCase kCalculateCases[] = {
    {"bpm120",
     "120",
     {"171.88", "257.82", "57.3"},
     {{"7.82", "15.63", "31.25", "62.5", "15.63", "31.25", "125", "171.88", "3.91", "7.82", "15.63",
       "31.25"},
      {"7.82", "15.63", "31.25", "62.5", "125", "250"},
      {"7992.18", "3992.18", "1992.18", "992.18", "492.18", "242.18", "54.68", "117.18"},
      {"3.91", "7.82", "15.63", "31.25", "62.5", "125"}}},
    // The dotted sum, (29 + 57.99) + 231.96, is the Double just above 318.95.
    {"bpm97",
     "97",
     {"212.63", "318.95", "70.89"},
     {{"9.67", "19.33", "38.66", "77.32", "19.33", "38.66", "154.64", "212.63", "4.84", "9.67",
       "19.33", "38.66"},
      {"9.67", "19.33", "38.66", "77.32", "154.64", "309.28"},
      {"9887.29", "4938.81", "2464.57", "1227.45", "608.89", "299.61", "67.65", "144.97"},
      {"4.84", "9.67", "19.33", "38.66", "77.32", "154.64"}}},
    {"bpm30_lower_bound",
     "30",
     {"687.5", "1031.25", "229.18"},
     {{"31.25", "62.5", "125", "250", "62.5", "125", "500", "687.5", "15.63", "31.25", "62.5",
       "125"},
      {"31.25", "62.5", "125", "250", "500", "1000"},
      {"31968.75", "15968.75", "7968.75", "3968.75", "1968.75", "968.75", "218.75", "468.75"},
      {"15.63", "31.25", "62.5", "125", "250", "500"}}},
    {"bpm300_upper_bound",
     "300",
     {"68.75", "103.13", "22.93"},
     {{"3.13", "6.25", "12.5", "25", "6.25", "12.5", "50", "68.75", "1.57", "3.13", "6.25", "12.5"},
      {"3.13", "6.25", "12.5", "25", "50", "100"},
      {"3196.87", "1596.87", "796.87", "396.87", "196.87", "96.87", "21.87", "46.87"},
      {"1.57", "3.13", "6.25", "12.5", "25", "50"}}},
    // The straight 1/16 note's third decimal stays in the unrounded release sum.
    {"bpm64_three_decimals",
     "64",
     {"322.275", "483.42", "107.44"},
     {{"14.65", "29.3", "58.6", "117.19", "29.3", "58.6", "234.375", "322.275", "7.33", "14.65",
       "29.3", "58.6"},
      {"14.65", "29.3", "58.6", "117.19", "234.375", "468.75"},
      {"14985.35", "7485.35", "3735.35", "1860.35", "922.85", "454.1", "102.54", "219.725"},
      {"7.33", "14.65", "29.3", "58.6", "117.19", "234.375"}}},
};

INSTANTIATE_TEST_SUITE_P(WorkedValues, Calculate, test::rowsOf(kCalculateCases), test::CaseName());

// --- Choosing a family -------------------------------------------------------------------

struct FamilyCase
{
    const char *name;
    const char *tempoText; // nullptr: before any "Calculate", every label shows "0"
    NoteFamily family;
    SectionTexts sections;
};

using ChooseFamily = test::TableTest<FamilyCase>;

TEST_P(ChooseFamily, RefillsTheSectionsFromTheFamilysLabels)
{
    const FamilyCase &c = GetParam();
    NoteRowTexts row;
    std::string holder = "0";
    row.fill("0");
    if (c.tempoText) {
        const Calculation calculation = calculate(checkTempo(c.tempoText).tempo);
        row = at(calculation.notes, c.family);
        holder = at(calculation.release4Holders, c.family);
    }
    expectSections(familySections(c.family, row, holder), c.sections);
}

const FamilyCase kFamilyCases[] = {
    // Hold1 and Hold2 swap: the 1/256 note first, then the 1/512 note.
    {"dotted_bpm120",
     "120",
     Dotted,
     {{"11.72", "23.44", "46.88", "93.75", "23.44", "46.88", "187.5", "257.82", "11.72", "5.86",
       "23.44", "46.88"},
      {"11.72", "23.44", "46.88", "93.75", "187.5", "375"},
      {"11988.28", "5988.28", "2988.28", "1488.28", "738.28", "363.28", "102.03", "175.78"},
      {"5.86", "11.72", "23.44", "46.88", "93.75", "187.5"}}},
    {"triplet_bpm120",
     "120",
     Triplet,
     {{"2.61", "5.21", "10.42", "20.84", "5.21", "10.42", "41.67", "57.3", "2.61", "1.31", "5.21",
       "10.42"},
      {"2.61", "5.21", "10.42", "20.84", "41.67", "83.34"},
      {"2664.07", "1330.73", "664.06", "330.73", "164.06", "80.73", "38.23", "39.06"},
      {"1.31", "2.61", "5.21", "10.42", "20.84", "41.67"}}},
    {"straight_before_calculate",
     nullptr,
     Normal,
     {{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
      {"0", "0", "0", "0", "0", "0"},
      {"0", "0", "0", "0", "0", "0", "0", "0"},
      {"0", "0", "0", "0", "0", "0"}}},
    // The dotted and triplet rooms get their 20 ms even from an empty table.
    {"dotted_before_calculate",
     nullptr,
     Dotted,
     {{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
      {"0", "0", "0", "0", "0", "0"},
      {"0", "0", "0", "0", "0", "0", "20", "0"},
      {"0", "0", "0", "0", "0", "0"}}},
};

INSTANTIATE_TEST_SUITE_P(WorkedValues, ChooseFamily, test::rowsOf(kFamilyCases), test::CaseName());

// --- Every whole tempo -----------------------------------------------------------------

// Where "Calculate" puts the straight notes in the sections, in each section's label
// order, written out here apart from the core's own tables. Release4 shows the release
// sum instead of a note.
struct CopiedNote
{
    CompressorLabel label;
    NoteValue note;
};

constexpr CopiedNote kCompressorNotes[] = {
    {CompressorLabel::Ataque1, NoteValue::Extra1},
    {CompressorLabel::Ataque2, NoteValue::Garra},
    {CompressorLabel::Ataque3, NoteValue::SemiFusa},
    {CompressorLabel::Ataque4, NoteValue::Fusa},
    {CompressorLabel::Release1, NoteValue::Garra},
    {CompressorLabel::Release2, NoteValue::SemiFusa},
    {CompressorLabel::Release3, NoteValue::SemiCor},
    {CompressorLabel::Hold1, NoteValue::Extra2},
    {CompressorLabel::Hold2, NoteValue::Extra1},
    {CompressorLabel::Hold3, NoteValue::Garra},
    {CompressorLabel::Hold4, NoteValue::SemiFusa},
};

// Very Fast to Very Slow.
constexpr std::array<NoteValue, kPreDelayModeCount> kPreDelayNotes = {
    NoteValue::Extra1, NoteValue::Garra,   NoteValue::SemiFusa,
    NoteValue::Fusa,   NoteValue::SemiCor, NoteValue::Corchea,
};

// DL1 to DL6.
constexpr std::array<NoteValue, kEarlyReflectionCount> kEarlyReflectionNotes = {
    NoteValue::Extra2,   NoteValue::Extra1, NoteValue::Garra,
    NoteValue::SemiFusa, NoteValue::Fusa,   NoteValue::SemiCor,
};

// Each reverb row of Very Fast, with its pre-delay (the 1/256 note) added back: so many
// of a note.
struct NoteMultiple
{
    NoteValue note;
    int times;
};

constexpr std::array<NoteMultiple, kReverbRowCount> kReverbNotes = {{
    {NoteValue::Redonda, 4},
    {NoteValue::Redonda, 2},
    {NoteValue::Redonda, 1},
    {NoteValue::Blanca, 1},
    {NoteValue::Negra, 1},
    {NoteValue::Corchea, 1},
    {NoteValue::Fusa, 1},
    {NoteValue::SemiCor, 1},
}};

// Every text "Calculate" writes, for the checks that hold for all of them.
std::vector<std::string> allTexts(const Calculation &c)
{
    std::vector<std::string> texts;
    for (const NoteRowTexts &row : c.notes)
        texts.insert(texts.end(), row.begin(), row.end());
    texts.insert(texts.end(), c.release4Holders.begin(), c.release4Holders.end());
    const FamilySections &s = c.sections;
    texts.insert(texts.end(), s.compressor.begin(), s.compressor.end());
    texts.insert(texts.end(), s.preDelays.begin(), s.preDelays.end());
    texts.insert(texts.end(), s.reverb.texts.begin(), s.reverb.texts.end());
    texts.insert(texts.end(), s.earlyReflections.begin(), s.earlyReflections.end());
    return texts;
}

TEST(CalculateSweep, InvariantsAtEveryWholeTempo)
{
    for (int bpm = kMinTempo; bpm <= kMaxTempo; ++bpm) {
        SCOPED_TRACE(bpm);
        const Calculation c = calculate(Currency::fromInt(bpm));
        const NoteLengths lengths = noteLengths(Currency::fromInt(bpm));
        const NoteRowTexts &straight = at(c.notes, Normal);
        const FamilySections &s = c.sections;

        // The sections show the straight family: its notes copied as they read, Release4
        // its holder, the reverb rows its notes less the pre-delay.
        for (const CopiedNote &copied : kCompressorNotes)
            EXPECT_EQ(at(s.compressor, copied.label), at(straight, copied.note))
                << "compressor label " << indexOf(copied.label);
        EXPECT_EQ(at(s.compressor, CompressorLabel::Release4), at(c.release4Holders, Normal));
        for (std::size_t i = 0; i < kPreDelayNotes.size(); ++i)
            EXPECT_EQ(s.preDelays[i], at(straight, kPreDelayNotes[i])) << "pre-delay " << i;
        for (std::size_t i = 0; i < kEarlyReflectionNotes.size(); ++i)
            EXPECT_EQ(s.earlyReflections[i], at(straight, kEarlyReflectionNotes[i]))
                << "early reflection " << i;
        const Currency preDelay = readCurrency(at(straight, NoteValue::Extra1));
        for (std::size_t i = 0; i < kReverbNotes.size(); ++i) {
            const NoteMultiple &m = kReverbNotes[i];
            EXPECT_FALSE(s.reverb.noData[i]) << "reverb row " << i;
            EXPECT_EQ(readCurrency(s.reverb.texts[i]) + preDelay,
                      readCurrency(at(straight, m.note)) * Currency::fromInt(m.times))
                << "reverb row " << i;
        }

        // The unrounded release sums read back as the sums, to the Double's precision.
        for (NoteFamily family : kNoteFamilies) {
            const double sum = releaseSum(at(lengths, family));
            EXPECT_NEAR(val(at(c.release4Holders, family)), sum, sum * 1e-14);
        }

        for (const std::string &text : allTexts(c)) {
            EXPECT_GT(val(text), 0.0) << text;
            // At most four decimals everywhere, so the clipboard gets the label's text.
            EXPECT_EQ(copyLabelValueText(text), text);
        }
    }
}

} // namespace
} // namespace ostrik::core
