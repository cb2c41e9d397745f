#include "core/note_durations.h"

#include "core/number_text.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace ostrik::core {
namespace {

// --- The tempo field ----------------------------------------------------------------

struct TempoCase
{
    const char *name;
    const char *text;
    double tempo; // the tempo the table is computed for
    bool rejected;
};

using TempoField = test::TableTest<TempoCase>;

TEST_P(TempoField, AcceptsThirtyToThreeHundredElseFallsBackTo120)
{
    const TempoCase &c = GetParam();
    const TempoCheck check = checkTempo(c.text);
    EXPECT_EQ(check.tempo, Currency::fromDouble(c.tempo));
    EXPECT_EQ(check.rejected, c.rejected);
}

const TempoCase kTempoCases[] = {
    {"empty", "", 120, true},
    {"letters", "abc", 120, true},
    {"zero", "0", 120, true},
    {"below_lower_bound", "29", 120, true},
    {"above_upper_bound", "301", 120, true},
    {"negative", "-5", 120, true},
    {"nan_reads_zero", "nan", 120, true},
    {"inf_reads_zero", "inf", 120, true},
    {"leading_number_below_range", "12a", 120, true},
    {"just_below_lower_bound", "29.9999", 120, true},
    {"just_above_upper_bound", "300.0001", 120, true},
    {"huge", "1e300", 120, true},
    {"lower_bound", "30", 30, false},
    {"upper_bound", "300", 300, false},
    {"typical", "120", 120, false},
    {"exponent", "1e2", 100, false},
    {"leading_blank", " 60", 60, false},
    {"trailing_letter", "99a", 99, false},
    {"fraction", "120.5", 120.5, false},
};

INSTANTIATE_TEST_SUITE_P(Texts, TempoField, test::rowsOf(kTempoCases), test::CaseName());

// A family switch asks only whether the field reads as something other than 0.
TEST(TempoField, FamilySwitchFindsATempoUnlessTheFieldReadsZero)
{
    for (const char *text : {"", "0", "000", "abc", "BPM", "0.00004", "-0"})
        EXPECT_FALSE(hasTempo(text)) << '"' << text << '"';
    // No range check here: a tempo never calculated still passes.
    for (const char *text : {"5", "-5", "999", "120", "0.0001", "12a"})
        EXPECT_TRUE(hasTempo(text)) << '"' << text << '"';
}

// --- The note-duration table ---------------------------------------------------------

// Rows from the whole note down to the 1/512 note; columns straight, dotted, triplet.
using TableColumns = std::array<std::array<const char *, kNoteFamilyCount>, kNoteValueCount>;

struct TableCase
{
    const char *name;
    const char *tempoText;
    TableColumns table;
};

using NoteTable = test::TableTest<TableCase>;

TEST_P(NoteTable, ShowsTheWorkedLengths)
{
    const TableCase &c = GetParam();
    const NoteTableTexts texts = test::calculatedTable(c.tempoText);
    for (std::size_t note = 0; note < kNoteValueCount; ++note) {
        for (std::size_t family = 0; family < kNoteFamilyCount; ++family) {
            EXPECT_EQ(texts[family][note], c.table[note][family])
                << "note " << note << ", family " << family + 1;
        }
    }
}

const TableCase kTableCases[] = {
    {"bpm120",
     "120",
     {{{"2000", "3000", "666.67"},
       {"1000", "1500", "333.34"},
       {"500", "750", "166.67"},
       {"250", "375", "83.34"},
       {"125", "187.5", "41.67"},
       {"62.5", "93.75", "20.84"},
       {"31.25", "46.88", "10.42"},
       {"15.63", "23.44", "5.21"},
       {"7.82", "11.72", "2.61"},
       {"3.91", "5.86", "1.31"}}}},
    {"bpm30_lower_bound",
     "30",
     {{{"8000", "12000", "2666.67"},
       {"4000", "6000", "1333.34"},
       {"2000", "3000", "666.67"},
       {"1000", "1500", "333.34"},
       {"500", "750", "166.67"},
       {"250", "375", "83.34"},
       {"125", "187.5", "41.67"},
       {"62.5", "93.75", "20.84"},
       {"31.25", "46.88", "10.42"},
       {"15.63", "23.44", "5.21"}}}},
    // Half of the dotted 9.38 lies just above 4.69 in Double: 4.7, not 4.69.
    {"bpm300_upper_bound",
     "300",
     {{{"800", "1200", "266.67"},
       {"400", "600", "133.34"},
       {"200", "300", "66.67"},
       {"100", "150", "33.34"},
       {"50", "75", "16.67"},
       {"25", "37.5", "8.34"},
       {"12.5", "18.75", "4.17"},
       {"6.25", "9.38", "2.09"},
       {"3.13", "4.7", "1.05"},
       {"1.57", "2.35", "0.53"}}}},
    {"bpm97_odd_quotient",
     "97",
     {{{"2474.24", "3711.36", "824.75"},
       {"1237.12", "1855.68", "412.38"},
       {"618.56", "927.84", "206.19"},
       {"309.28", "463.92", "103.1"},
       {"154.64", "231.96", "51.55"},
       {"77.32", "115.98", "25.78"},
       {"38.66", "57.99", "12.89"},
       {"19.33", "29", "6.45"},
       {"9.67", "14.5", "3.23"},
       {"4.84", "7.25", "1.62"}}}},
    // Double arithmetic decides the last digit: decimal arithmetic would give 4210.56,
    // 526.32, 263.16 and 1578.96.
    {"bpm57_double_last_digit",
     "57",
     {{{"4210.57", "6315.85", "1403.53"},
       {"2105.29", "3157.93", "701.77"},
       {"1052.64", "1578.98", "350.89"},
       {"526.33", "789.49", "175.45"},
       {"263.165", "394.75", "87.73"},
       {"131.59", "197.38", "43.87"},
       {"65.8", "98.69", "21.94"},
       {"32.9", "49.35", "10.97"},
       {"16.45", "24.68", "5.49"},
       {"8.23", "12.34", "2.75"}}}},
};

INSTANTIATE_TEST_SUITE_P(WorkedTables, NoteTable, test::rowsOf(kTableCases), test::CaseName());

// A fractional tempo is valid when the field holds one: the straight 1/16 note then
// shows its third decimal.
TEST(NoteTable, FractionalTempo)
{
    const NoteTableTexts texts = test::calculatedTable("120.5");
    const NoteRowTexts &straight = at(texts, NoteFamily::Normal);
    EXPECT_EQ(at(straight, NoteValue::Negra), "497.93");
    EXPECT_EQ(at(straight, NoteValue::Redonda), "1991.72");
    EXPECT_EQ(at(straight, NoteValue::SemiCor), "124.485");
}

// --- Every whole tempo -----------------------------------------------------------------

// Decimals a value carries: 0 to 4 for any value read at four decimals.
int decimals(double value)
{
    std::int64_t raw = Currency::fromDouble(value).raw();
    int places = 4;
    while (places > 0 && raw % 10 == 0) {
        raw /= 10;
        --places;
    }
    return places;
}

TEST(NoteTableSweep, EveryWholeTempoGivesTextsThatReadBackAsTheLengths)
{
    for (int bpm = kMinTempo; bpm <= kMaxTempo; ++bpm) {
        SCOPED_TRACE(bpm);
        const NoteLengths lengths = noteLengths(Currency::fromInt(bpm));
        const NoteTableTexts texts = noteTableTexts(lengths);
        for (NoteFamily family : kNoteFamilies) {
            const NoteRow &row = at(lengths, family);
            for (int i = 0; i < kNoteValueCount; ++i) {
                const auto note = static_cast<NoteValue>(i);
                const double value = at(row, note);
                // What the label shows is what the next step reads.
                EXPECT_EQ(val(at(at(texts, family), note)), value);
                // Only the straight 1/16 note has a third decimal.
                const bool thousandths = family == NoteFamily::Normal && note == NoteValue::SemiCor;
                EXPECT_LE(decimals(value), thousandths ? 3 : 2) << i;
                if (i > 0) {
                    EXPECT_LT(value, at(row, static_cast<NoteValue>(i - 1))) << i;
                }
            }
        }

        // Against the exact lengths: rounding goes up, never down (but for the tempo's
        // quotient, held at four decimals), and by less than a tenth (the dotted whole note gathers
        // six roundings); a dotted note is half as long again and a triplet a third (not two
        // thirds).
        const double exactWhole = 240000.0 / bpm;
        for (int i = 0; i < kNoteValueCount; ++i) {
            const auto note = static_cast<NoteValue>(i);
            const double exact = exactWhole / static_cast<double>(1 << i);
            const double factors[] = {1.0, 1.5, 1.0 / 3.0};
            for (NoteFamily family : kNoteFamilies) {
                const double expected = exact * factors[indexOf(family)];
                const double value = at(at(lengths, family), note);
                EXPECT_GT(value, expected - 1e-3) << i << " family " << indexOf(family);
                EXPECT_LT(value, expected + 0.1) << i << " family " << indexOf(family);
            }
        }
    }
}

} // namespace
} // namespace ostrik::core
