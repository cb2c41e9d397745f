#include "core/currency.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <cstdint>
#include <iomanip>
#include <limits>

namespace ostrik::core {
namespace {

using test::kRawMax;
using test::kRawMin;
using test::raw;

// --- Double -> Currency --------------------------------------------------------

struct FromDoubleCase
{
    const char *name;
    double value;
    std::int64_t expectedRaw;
};

using CurrencyFromDouble = test::TableTest<FromDoubleCase>;

TEST_P(CurrencyFromDouble, RoundsToNearestTenThousandth)
{
    const FromDoubleCase &c = GetParam();
    EXPECT_EQ(Currency::fromDouble(c.value).raw(), c.expectedRaw);
}

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The Double's exact value decides; see Currency::fromDouble.
const FromDoubleCase kFromDoubleCases[] = {
    {"zero", 0.0, 0},
    {"negative_zero", -0.0, 0},
    {"constant_58_2705_below_its_decimal", 58.2705, 582705},
    {"constant_82_4069_below_its_decimal", 82.4069, 824069},
    {"negative_constant", -82.4069, -824069},
    {"one_point_one", 1.1, 11000},
    {"sum_0_1_plus_0_2", 0.1 + 0.2, 3000},
    {"label_text_164_8138", 164.8138, 1648138},
    {"label_text_166_6666", 166.6666, 1666666},
    {"half_0_00005_double_above_half", 0.00005, 1},
    {"half_negative_0_00005", -0.00005, -1},
    {"half_1_00005_double_above_half", 1.00005, 10001},
    {"half_2_00005_double_below_half", 2.00005, 20000},
    {"half_0_00015_double_below_half", 0.00015, 1},
    {"half_0_99995_double_above_half", 0.99995, 10000},
    // 0.00035 * 10000 evaluates to exactly 3.5 in Double, but the Double 0.00035 is
    // below the half: llround(value * 10000) would wrongly give 4.
    {"half_0_00035_product_rounds_to_half", 0.00035, 3},
    {"half_negative_0_00035_product_rounds_to_half", -0.00035, -3},
    {"half_0_00045_product_rounds_to_half", 0.00045, 4},
    {"exact_half_goes_away_from_zero", 0.03125, 313},
    {"exact_negative_half_goes_away_from_zero", -0.03125, -313},
    {"below_half_of_smallest_unit", 0.00004999, 0},
    {"tiny", 1e-300, 0},
    {"tiny_negative", -1e-300, 0},
    {"smallest_subnormal", 5e-324, 0},
    {"large_exact", 922337203685477.5, 9223372036854775000},
    {"large_whole", 1e14, 1000000000000000000},
    {"just_above_max_saturates", 922337203685477.625, kRawMax},
    {"just_below_min_saturates", -922337203685477.625, kRawMin},
    {"huge_saturates", 1e300, kRawMax},
    {"huge_negative_saturates", -1e300, kRawMin},
    {"max_double", std::numeric_limits<double>::max(), kRawMax},
    {"infinity", kInf, 0},
    {"negative_infinity", -kInf, 0},
    {"nan", kNaN, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, CurrencyFromDouble, test::rowsOf(kFromDoubleCases),
                         test::CaseName());

// The rounding written out from the Double's exact decimal expansion (glibc prints
// every digit), half away from zero.
std::int64_t roundedFromExpansion(double value)
{
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.360f", std::fabs(value));
    const char *point = std::strchr(digits, '.');
    std::int64_t count = 0;
    for (const char *d = digits; d != point; ++d)
        count = count * 10 + (*d - '0');
    for (int i = 1; i <= 4; ++i)
        count = count * 10 + (point[i] - '0');
    if (point[5] >= '5') // at or above half of the smallest unit
        ++count;
    return std::signbit(value) ? -count : count;
}

TEST(CurrencyFromDoubleSweep, AgreesWithTheExactDecimalExpansion)
{
    std::mt19937_64 random(20261212);
    std::uniform_real_distribution<double> anywhere(-2.0e5, 2.0e5);
    std::uniform_int_distribution<std::int64_t> units(-2'000'000'000, 2'000'000'000);
    std::uniform_int_distribution<int> ulps(-4, 4);
    for (int i = 0; i < 100'000; ++i) {
        // Values anywhere, and values a few Doubles away from a half of the smallest unit,
        // where a product rounded in Double could fall on the wrong side.
        double value = anywhere(random);
        if (i % 2 == 1) {
            value = (static_cast<double>(units(random)) + 0.5) / 10000.0;
            for (int step = ulps(random); step != 0; step += step > 0 ? -1 : 1)
                value = std::nextafter(value, step > 0 ? kInf : -kInf);
        }
        ASSERT_EQ(Currency::fromDouble(value).raw(), roundedFromExpansion(value))
            << std::setprecision(17) << value;
    }
}

// --- whole numbers and back to Double -----------------------------------------

TEST(CurrencyFromInt, ScalesAndSaturates)
{
    struct Case
    {
        std::int64_t whole;
        std::int64_t expectedRaw;
    };
    const Case cases[] = {
        {0, 0},
        {55, 550000},
        {-3, -30000},
        {922337203685477, 9223372036854770000},
        {922337203685478, kRawMax},
        {-922337203685478, kRawMin},
        {std::numeric_limits<std::int64_t>::max(), kRawMax},
        {std::numeric_limits<std::int64_t>::min(), kRawMin},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.whole);
        EXPECT_EQ(Currency::fromInt(c.whole).raw(), c.expectedRaw);
    }
}

TEST(CurrencyToDouble, GivesTheNearestDouble)
{
    struct Case
    {
        std::int64_t raw;
        double expected;
    };
    // Each expected value is the decimal itself, which the compiler reads as the nearest Double.
    const Case cases[] = {
        {0, 0.0},
        {11000, 1.1},
        {1648138, 164.8138},
        {-35000, -3.5},
        {412035, 41.2035},
        {1, 0.0001},
        {582705, 58.2705},
        {824069, 82.4069},
        {9007199254740991, 900719925474.0991}, // 2^53 - 1: the largest count a Double holds exactly
        // Above 2^53 a Double holds only even counts: 2^53 + 3 would become 2^53 + 4 (a tie,
        // to even) before dividing, giving 900719925474.0996, a Double of its own there
        // (they lie 2^-13, about 0.00012, apart).
        {9007199254740995, 900719925474.0995},
        {-9007199254740995, -900719925474.0995},
        {9007199254740997, 900719925474.0997}, // 2^53 + 5 would become 2^53 + 4
        // 2^63 - 184 would become 2^63 and give 922337203685477.625; the Doubles there are
        // 0.125 apart and .5624 is nearest to .5.
        {9223372036854775624, 922337203685477.5624},
        // 2^49 + 1/16 exactly: a tie between two Doubles 0.125 apart, which goes to the even
        // one, 2^49. Converting the count first would make it 2^49 * 10^4 + 1024, and the
        // quotient 2^49 + 0.125.
        {5629499534213120625, 562949953421312.0625},
        {5629499534213120626, 562949953421312.0626}, // just above the tie: up
        {kRawMax, 922337203685477.5807},
        {kRawMin, -922337203685477.5808},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.raw);
        const double result = raw(c.raw).toDouble();
        EXPECT_EQ(result, c.expected) << std::setprecision(17) << result << " vs " << c.expected;
    }
}

// --- arithmetic ------------------------------------------------------------------

enum class Op { Add, Subtract, Multiply, Divide };

struct ArithmeticCase
{
    const char *name;
    Op op;
    std::int64_t a;
    std::int64_t b;
    std::int64_t expectedRaw;
};

Currency apply(Op op, Currency a, Currency b)
{
    switch (op) {
    case Op::Add:
        return a + b;
    case Op::Subtract:
        return a - b;
    case Op::Multiply:
        return a * b;
    case Op::Divide:
        return a / b;
    }
    return Currency{};
}

using CurrencyArithmetic = test::TableTest<ArithmeticCase>;

TEST_P(CurrencyArithmetic, GivesExpectedRaw)
{
    const ArithmeticCase &c = GetParam();
    EXPECT_EQ(apply(c.op, raw(c.a), raw(c.b)).raw(), c.expectedRaw);
}

// Operands and results are raw counts of ten-thousandths (10000 = 1).
const ArithmeticCase kArithmeticCases[] = {
    // Addition and subtraction are exact, and saturate.
    {"add_exact", Op::Add, 11000, 22000, 33000},
    {"add_negative", Op::Add, -35000, 10000, -25000},
    {"add_overflow_saturates_high", Op::Add, kRawMax, 1, kRawMax},
    {"add_overflow_saturates_low", Op::Add, kRawMin, -1, kRawMin},
    {"add_extremes_cancel", Op::Add, kRawMax, kRawMin, -1},
    {"subtract_exact", Op::Subtract, 1648200, 1648138, 62},
    {"subtract_overflow_saturates_low", Op::Subtract, kRawMin, 1, kRawMin},
    {"subtract_overflow_saturates_high", Op::Subtract, kRawMax, -1, kRawMax},
    {"subtract_min_from_zero_saturates", Op::Subtract, 0, kRawMin, kRawMax},

    // Products: exact result rounded to the nearest ten-thousandth, halves away from zero.
    {"multiply_82_4069_by_2", Op::Multiply, 824069, 20000, 1648138},
    {"multiply_55_by_2", Op::Multiply, 550000, 20000, 1100000},
    {"multiply_1_1_by_1_1", Op::Multiply, 11000, 11000, 12100},
    {"multiply_1_5_by_1_5", Op::Multiply, 15000, 15000, 22500},
    {"multiply_by_zero", Op::Multiply, 824069, 0, 0},
    {"multiply_below_half_rounds_to_zero", Op::Multiply, 1, 1, 0},
    {"multiply_0_4999_by_0_0001", Op::Multiply, 4999, 1, 0},
    {"multiply_half_away_from_zero", Op::Multiply, 5000, 1, 1},
    {"multiply_negative_half_away_from_zero", Op::Multiply, -5000, 1, -1},
    {"multiply_half_by_negative", Op::Multiply, 5000, -1, -1},
    {"multiply_two_negatives_half", Op::Multiply, -5000, -1, 1},
    {"multiply_overflow_saturates_high", Op::Multiply, kRawMax, 20000, kRawMax},
    {"multiply_overflow_saturates_low", Op::Multiply, kRawMax, -20000, kRawMin},
    {"multiply_min_by_min_saturates_high", Op::Multiply, kRawMin, kRawMin, kRawMax},
    {"multiply_max_by_one_is_exact", Op::Multiply, kRawMax, 10000, kRawMax},
    {"multiply_min_by_one_is_exact", Op::Multiply, kRawMin, 10000, kRawMin},

    // Quotients (dividend first): rounded to nearest, halves away from zero.
    {"divide_55_by_2", Op::Divide, 550000, 20000, 275000},
    {"divide_82_4069_by_2_half_up", Op::Divide, 824069, 20000, 412035},
    {"divide_negative_dividend_half_away", Op::Divide, -824069, 20000, -412035},
    {"divide_negative_divisor_half_away", Op::Divide, 824069, -20000, -412035},
    {"divide_both_negative_half_away", Op::Divide, -824069, -20000, 412035},
    {"divide_1_by_3", Op::Divide, 10000, 30000, 3333},
    {"divide_2_by_3", Op::Divide, 20000, 30000, 6667},
    {"divide_minus_2_by_3", Op::Divide, -20000, 30000, -6667},
    {"divide_smallest_by_2_half_away", Op::Divide, 1, 20000, 1},
    {"divide_smallest_by_3", Op::Divide, 1, 30000, 0},
    {"divide_by_zero_gives_zero", Op::Divide, 824069, 0, 0},
    {"divide_zero_by_zero_gives_zero", Op::Divide, 0, 0, 0},
    {"divide_min_by_zero_gives_zero", Op::Divide, kRawMin, 0, 0},
    {"divide_overflow_saturates_high", Op::Divide, kRawMax, 1, kRawMax},
    {"divide_min_by_negative_saturates_high", Op::Divide, kRawMin, -1, kRawMax},
    {"divide_min_by_minus_one_saturates_high", Op::Divide, kRawMin, -10000, kRawMax},
    {"divide_min_by_one_is_exact", Op::Divide, kRawMin, 10000, kRawMin},
};

INSTANTIATE_TEST_SUITE_P(Cases, CurrencyArithmetic, test::rowsOf(kArithmeticCases),
                         test::CaseName());

TEST(CurrencyWorkedExample, FromConstantThroughArithmetic)
{
    const Currency note = Currency::fromDouble(82.4069);
    EXPECT_EQ(note, raw(824069));
    EXPECT_EQ(note * Currency::fromInt(2), Currency::fromDouble(164.8138));
    EXPECT_EQ(Currency::fromInt(55) / Currency::fromInt(2), Currency::fromDouble(27.5));
    // 41.20345 is an exact half: away from zero.
    EXPECT_EQ(note / Currency::fromInt(2), Currency::fromDouble(41.2035));
}

TEST(CurrencyComparison, OrdersByValue)
{
    // Strictly increasing.
    const std::int64_t ordered[] = {kRawMin, -824069, -1, 0, 1, 11000, 582705, 824069, kRawMax};
    for (std::size_t i = 0; i < std::size(ordered); ++i) {
        for (std::size_t j = 0; j < std::size(ordered); ++j) {
            SCOPED_TRACE(::testing::Message() << ordered[i] << " vs " << ordered[j]);
            const Currency a = raw(ordered[i]);
            const Currency b = raw(ordered[j]);
            EXPECT_EQ(a == b, i == j);
            EXPECT_EQ(a != b, i != j);
            EXPECT_EQ(a < b, i < j);
            EXPECT_EQ(a <= b, i <= j);
            EXPECT_EQ(a > b, i > j);
            EXPECT_EQ(a >= b, i >= j);
        }
    }
}

TEST(CurrencyDefault, IsZero)
{
    EXPECT_EQ(Currency{}.raw(), 0);
    EXPECT_EQ(Currency{}, Currency::fromInt(0));
}

} // namespace
} // namespace ostrik::core
