/*
 * Checks the text conversions of core/number_text in both directions: toText for doubles and
 * Currency, and val for reading text back as a double. Double text keeps fifteen significant
 * digits in plain positional form with no exponent, and NaN and infinities print as "0". Currency
 * text is the exact four-decimal amount without trailing zeros. val reads the longest numeric
 * prefix of a view and yields a finite +0 when there is none or the value leaves the double range.
 * Round trips join the two directions, and NumericLocale reruns a fixed set of checks under other
 * LC_NUMERIC settings.
 */
#include "core/number_text.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace ostrik::core {
namespace {

using test::kRawMax;
using test::kRawMin;
using test::raw;

// Non-finite inputs, for the cases where toText must write "0" instead of any non-number text.
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// --- toText(double) ---------------------------------------------------------------

struct DoubleTextCase
{
    const char *name;
    double value;
    std::string expected;
};

using DoubleToText = test::TableTest<DoubleTextCase>;

TEST_P(DoubleToText, GivesExpectedText)
{
    const DoubleTextCase &c = GetParam();
    EXPECT_EQ(toText(c.value), c.expected);
}

// Fifteen significant digits are kept, then trailing zeros are dropped. 0.1 + 0.2 is
// 0.30000000000000004, which rounds to 0.300000000000000 and is written "0.3". 123456789012345678
// keeps 123456789012346 and pads three places with zeros. 999999999999999.9 rounds up and carries
// into a sixteenth digit. The largest double is 1.79769313486232e308, so its text is those 15
// digits and 294 zeros. 1.5e-300 needs 299 zeros after the point before its digits 1 and 5.
const DoubleTextCase kDoubleTextCases[] = {
    {"decimal", 166.67, "166.67"},
    {"whole", 500.0, "500"},
    {"sum_0_1_plus_0_2", 0.1 + 0.2, "0.3"},
    {"small_without_exponent", 1e-7, "0.0000001"},
    {"small_negative", -1e-7, "-0.0000001"},
    {"large_without_exponent", 1e20, "100000000000000000000"},
    {"negative_zero", -0.0, "0"},
    {"zero", 0.0, "0"},
    {"half", 62.5, "62.5"},
    {"negative_half", -62.5, "-62.5"},
    {"one_third", 1.0 / 3.0, "0.333333333333333"},
    {"minus_one_third", -1.0 / 3.0, "-0.333333333333333"},
    {"two_thirds_rounds_last_digit", 2.0 / 3.0, "0.666666666666667"},
    {"tenth", 0.1, "0.1"},
    {"four_decimals", 82.4069, "82.4069"},
    {"fifteen_digits", 123456789012345.0, "123456789012345"},
    {"more_than_fifteen_digits", 123456789012345678.0, "123456789012346000"},
    {"rounding_carries_into_new_digit", 999999999999999.9, "1000000000000000"},
    {"ten_to_fifteen", 1e15, "1000000000000000"},
    {"ten_to_minus_fifteen", 1e-15, "0.000000000000001"},
    {"ms_of_a_beat", 60000.0 / 120.0, "500"},
    {"ms_of_a_triplet", 60000.0 / 90.0 / 3.0 * 2.0, "444.444444444444"},
    {"nan", kNaN, "0"},
    {"infinity", kInf, "0"},
    {"negative_infinity", -kInf, "0"},
    {"max_double", std::numeric_limits<double>::max(), "179769313486232" + std::string(294, '0')},
    {"tiny", 1.5e-300, "0." + std::string(299, '0') + "15"},
};

INSTANTIATE_TEST_SUITE_P(Cases, DoubleToText, test::rowsOf(kDoubleTextCases), test::CaseName());

// Beyond the table, extreme magnitudes, down to the smallest subnormal 5e-324, must come out as
// digits, an optional minus and a point only.
TEST(DoubleToText, NeverHasExponentGroupingOrComma)
{
    const double values[] = {1e-300, 1e-20, 1234567.891, -98765432.1, 1e21, 1e300, 5e-324};
    for (double v : values) {
        const std::string text = toText(v);
        SCOPED_TRACE(text);
        // Any exponent letter, group separator, space or comma would be found here.
        EXPECT_EQ(text.find_first_not_of("-0123456789."), std::string::npos);
        // Whole values must drop the point as well, so 500.0 gives "500" and never "500.".
        EXPECT_NE(text.back(), '.');
    }
}

// --- toText(Currency) ----------------------------------------------------------------

TEST(CurrencyToText, ExactDecimalWithoutTrailingZeros)
{
    struct Case
    {
        std::int64_t raw;
        const char *expected;
    };
    // Raw values count ten-thousandths of a unit. 1648138 is 164.8138, 1648200 is 164.82 once its
    // two trailing zeros go, and 1 is 0.0001. kRawMin has a magnitude with no positive int64
    // counterpart, yet it must still print in full as -922337203685477.5808.
    const Case cases[] = {
        {550000, "55"},
        {1648200, "164.82"},
        {1648138, "164.8138"},
        {0, "0"},
        {-35000, "-3.5"},
        {275000, "27.5"},
        {412035, "41.2035"},
        {1, "0.0001"},
        {-1, "-0.0001"},
        {10, "0.001"},
        {1000, "0.1"},
        {-10000, "-1"},
        {100000, "10"},
        {1000001, "100.0001"},
        {kRawMax, "922337203685477.5807"},
        {kRawMin, "-922337203685477.5808"},
    };
    for (const Case &c : cases) {
        // Names the raw value in a failure message, since every row shares this one test.
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(toText(raw(c.raw)), c.expected);
    }
}

// --- val ----------------------------------------------------------------------------

struct ValCase
{
    const char *name;
    const char *text;
    double expected;
};

using Val = test::TableTest<ValCase>;

TEST_P(Val, ReadsLongestNumericPrefix)
{
    const ValCase &c = GetParam();
    SCOPED_TRACE(::testing::Message() << "text \"" << c.text << '"');
    const double result = val(c.text);
    // No input may give infinity or NaN, not even "inf" or "1e400".
    EXPECT_TRUE(std::isfinite(result));
    EXPECT_EQ(result, c.expected);
    // EXPECT_EQ treats -0.0 and +0.0 as equal, so the sign bit is checked on its own; inputs such
    // as "-0" must give +0.
    if (c.expected == 0.0) {
        EXPECT_FALSE(std::signbit(result)) << "zero should read as +0";
    }
}

// The accepted form is spaces or tabs (not newlines), one optional sign, and digits with at most
// one point. An exponent follows only if digits come after its optional sign. The first character
// that breaks the form ends the number, so "12a" gives 12 and "1e+" gives 1. Text with no digits
// before the break, such as "-" or "- 5", gives 0. Values outside the double range read as 0,
// while the subnormal 1e-310 is kept. "0x10" stops after its first 0.
const ValCase kValCases[] = {
    {"empty", "", 0.0},
    {"letters", "abc", 0.0},
    {"trailing_letter", "12a", 12.0},
    {"nan", "nan", 0.0},
    {"nan_upper", "NaN", 0.0},
    {"inf", "inf", 0.0},
    {"infinity", "infinity", 0.0},
    {"negative_inf", "-inf", 0.0},
    {"negative", "-5", -5.0},
    {"exponent", "1e2", 100.0},
    {"exponent_upper", "1E2", 100.0},
    {"exponent_plus", "1e+2", 100.0},
    {"exponent_minus", "1e-2", 0.01},
    {"many_digits", "999999999999999999999", 1e21},
    {"leading_spaces", "   7", 7.0},
    {"leading_tab", "\t7", 7.0},
    {"leading_spaces_and_sign", "  -5", -5.0},
    {"hex", "0x10", 0.0},
    {"overflow", "1e400", 0.0},
    {"negative_overflow", "-1e400", 0.0},
    {"underflow", "1e-400", 0.0},
    {"point_first", ".5", 0.5},
    {"negative_point_first", "-.5", -0.5},
    {"plus_sign", "+3", 3.0},
    {"exponent_without_digits", "1e", 1.0},
    {"exponent_sign_without_digits", "1e+", 1.0},
    {"exponent_then_letter", "2ex", 2.0},
    {"second_point", "1.5.3", 1.5},
    {"trailing_point", "5.", 5.0},
    // The point is only part of the number when digits follow it, so the exponent is not reached.
    {"trailing_point_then_exponent", "1.e5", 1.0},
    {"fractional_exponent", "1e2.5", 100.0},
    {"comma_is_not_a_point", "1,5", 1.0},
    {"inner_space_ends_number", "12 34", 12.0},
    {"space_after_sign", "- 5", 0.0},
    {"sign_only", "-", 0.0},
    {"plus_only", "+", 0.0},
    {"point_only", ".", 0.0},
    {"sign_point", "-.", 0.0},
    {"double_sign", "--5", 0.0},
    {"newline_is_not_a_blank", "\n7", 0.0},
    {"blanks_only", "  \t ", 0.0},
    {"negative_zero", "-0", 0.0},
    {"leading_zeros", "007", 7.0},
    {"label_text", "164.82", 164.82},
    {"label_text_four_decimals", "41.2035", 41.2035},
    {"subnormal", "1e-310", 1e-310},
};

INSTANTIATE_TEST_SUITE_P(Cases, Val, test::rowsOf(kValCases), test::CaseName());

// The literal is split so that "\0" is not directly followed by "3", which would form a single
// octal escape. The explicit length 4 keeps the "3" inside the view, so val must stop at the NUL
// on its own.
TEST(Val, StopsAtEmbeddedNul)
{
    EXPECT_EQ(val(std::string_view("12\0"
                                   "3",
                                   4)),
              12.0);
}

// The view ends after "12" while "34" still follows in memory, so a read that ran to a terminator
// would give 1234.
TEST(Val, ReadsOnlyTheGivenView)
{
    const std::string_view text = std::string_view("1234").substr(0, 2);
    EXPECT_EQ(val(text), 12.0);
}

// --- round trips -------------------------------------------------------------------

TEST(RoundTrip, DoubleThroughText)
{
    // Values with at most 15 significant digits come back unchanged.
    const double values[] = {166.67,
                             500.0,
                             0.3,
                             1e-7,
                             1e20,
                             62.5,
                             58.2705,
                             82.4069,
                             -3.5,
                             -0.0001,
                             164.8138,
                             41.2035,
                             0.333333333333333,
                             123456789012345.0,
                             0.000123456789012345,
                             1.5e-300,
                             9.87654321e250,
                             -2.5e-8,
                             27.5,
                             1e-310};
    for (double v : values) {
        SCOPED_TRACE(toText(v));
        // Exact equality: the text must read back to the very same double, not a neighbour, for
        // magnitudes from 1e-310 up to 9.87654321e250.
        EXPECT_EQ(val(toText(v)), v);
    }
}

TEST(RoundTrip, CurrencyThroughText)
{
    const std::int64_t raws[]
        = {0,       1,      -1,     550000,  1648200,  1648138,    412035,        -35000,
           275000,  582705, 824069, 1666700, 99999999, -123456789, 9223372036854, 2000000000000000,
           kRawMax, kRawMin};
    for (std::int64_t r : raws) {
        SCOPED_TRACE(r);
        // readCurrency must give back the exact raw value, to one raw unit, at both ends of the
        // range.
        EXPECT_EQ(readCurrency(toText(raw(r))), raw(r));
    }
}

TEST(RoundTrip, CurrencyThroughDoubleText)
{
    // Results are shown via toDouble; the label text must read back to the same amount.
    const std::int64_t raws[] = {1, -1, 412035, 1648138, 1666666, 78125, 9999999999};
    // Raw 9999999999 is 999999.9999, ten significant digits, so the fifteen-digit double text
    // still holds every raw digit.
    for (std::int64_t r : raws) {
        SCOPED_TRACE(r);
        EXPECT_EQ(readCurrency(toText(raw(r).toDouble())), raw(r));
    }
}

// --- locale independence ---------------------------------------------------------------

// Sets LC_NUMERIC for the lifetime of the object, restoring the previous one.
class NumericLocale
{
public:
    // Copies the current LC_NUMERIC name into a string before switching, since the pointer
    // setlocale returns may be overwritten by the next call. If the query fails, "C" is restored
    // instead. active() stays false when the requested locale is not installed.
    explicit NumericLocale(const char *name)
    {
        if (const char *current = std::setlocale(LC_NUMERIC, nullptr))
            m_previous = current;
        m_active = std::setlocale(LC_NUMERIC, name) != nullptr;
    }
    // Restores even when activation failed, which then just sets the previous locale again.
    ~NumericLocale() { std::setlocale(LC_NUMERIC, m_previous.c_str()); }
    // Copying is deleted, so the previous locale is restored exactly once.
    NumericLocale(const NumericLocale &) = delete;
    NumericLocale &operator=(const NumericLocale &) = delete;

    bool active() const { return m_active; }

private:
    std::string m_previous = "C";
    bool m_active = false;
};

// Under a comma locale, formatting that followed LC_NUMERIC would write "166,67" and reading would
// take "1,5" as 1.5. These checks require a point in both directions.
void expectLocaleIndependent()
{
    EXPECT_EQ(toText(166.67), "166.67");
    EXPECT_EQ(toText(0.1 + 0.2), "0.3");
    EXPECT_EQ(toText(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(toText(1e20), "100000000000000000000");
    // Large enough that any digit grouping would show up in the text.
    EXPECT_EQ(toText(1234567.5), "1234567.5");
    EXPECT_EQ(toText(raw(1648200)), "164.82");
    EXPECT_EQ(val("164.82"), 164.82);
    EXPECT_EQ(val("1,5"), 1.0);
    EXPECT_EQ(val(toText(62.5)), 62.5);
}

TEST(LocaleIndependence, CommaDecimalPointLocale)
{
    // Tried in order; the first name setlocale accepts is used, and the test returns after it.
    const char *const names[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"};
    for (const char *name : names) {
        NumericLocale locale(name);
        if (!locale.active())
            continue;
        const std::lconv *conventions = std::localeconv();
        ASSERT_NE(conventions, nullptr);
        // Confirms the locale really uses a comma, so the checks run under the condition they are
        // meant for.
        ASSERT_STREQ(conventions->decimal_point, ",") << name;
        SCOPED_TRACE(name);
        expectLocaleIndependent();
        return;
    }
    GTEST_SKIP() << "no locale with a comma decimal point is installed (see `locale -a`)";
}

TEST(LocaleIndependence, CUtf8Locale)
{
    NumericLocale locale("C.UTF-8");
    if (!locale.active())
        GTEST_SKIP() << "C.UTF-8 is not available";
    expectLocaleIndependent();
}

} // namespace
} // namespace ostrik::core
