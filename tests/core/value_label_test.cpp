#include "core/value_label.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace ostrik::core {
namespace {

struct CopyCase
{
    const char *name;
    const char *labelText;
    const char *clipboard;
};

using CopyLabelValue = test::TableTest<CopyCase>;

TEST_P(CopyLabelValue, PutsTheLabelsNumberAsCurrencyText)
{
    const CopyCase &c = GetParam();
    EXPECT_EQ(copyLabelValueText(c.labelText), c.clipboard);
}

const CopyCase kCopyCases[] = {
    {"whole", "500", "500"},
    {"hundredths", "166.67", "166.67"},
    {"three_decimals_kept", "263.165", "263.165"},
    {"four_decimals_kept", "20.8350", "20.835"},
    {"more_than_four_rounded_up", "322.27549", "322.2755"},
    {"more_than_four_rounded_down", "1.23454", "1.2345"},
    {"unrounded_sum_digits", "318.95000000000005", "318.95"},
    {"below_half_a_ten_thousandth", "0.00004", "0"},
    {"trailing_zeros_dropped", "500.00", "500"},
    {"negative", "-3.5", "-3.5"},
    {"no_data", "NO DATA!", "0"},
    {"empty", "", "0"},
    {"leading_number", "12a", "12"},
};

INSTANTIATE_TEST_SUITE_P(LabelTexts, CopyLabelValue, test::rowsOf(kCopyCases), test::CaseName());

struct SpokenCase
{
    const char *name;
    std::array<std::string_view, 3> caption;
    const char *text;
    const char *unit;
    const char *spoken;
};

using SpokenValue = test::TableTest<SpokenCase>;

TEST_P(SpokenValue, SaysTheCaptionThenTheTextWithTheUnitAfterANumber)
{
    const SpokenCase &c = GetParam();
    EXPECT_EQ(spokenValue(c.caption, c.text, c.unit), c.spoken);
}

const SpokenCase kSpokenCases[] = {
    {"caption_and_name", {"", "1/4", "Quarter"}, "500", "ms", "1/4 Quarter, 500 ms"},
    {"section_first", {"Attack", "1/256", ""}, "7.82", "ms", "Attack 1/256, 7.82 ms"},
    {"no_unit", {"Note", "", ""}, "A", "", "Note, A"},
    {"word_takes_no_unit",
     {"Reverb decay", "Room 1", ""},
     "NO DATA!",
     "ms",
     "Reverb decay Room 1, NO DATA!"},
    {"negative_number", {"Frequency", "", ""}, "-3.5", "Hz", "Frequency, -3.5 Hz"},
    {"a_lone_sign_is_no_number", {"Note", "", ""}, "-", "Hz", "Note, -"},
    {"empty_text", {"Hold 1", "", ""}, "", "ms", "Hold 1, "},
};

INSTANTIATE_TEST_SUITE_P(Captions, SpokenValue, test::rowsOf(kSpokenCases), test::CaseName());

} // namespace
} // namespace ostrik::core
