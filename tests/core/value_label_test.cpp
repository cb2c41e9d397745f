#include "core/value_label.h"

#include "test_support.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace ostrik::core
