/*
 * Checks roundUpToHundredths and roundUpToThousandths on double and on Currency, both rounding
 * toward +infinity. The double versions are compared with the ceiling of the scaled value, so
 * representation error can lift a result one step. The Currency versions work on the exact raw
 * count of ten-thousandths. They must hold at both ends of the int64 range and saturate at the
 * top.
 */
#include "core/rounding.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace ostrik::core {
namespace {

using test::kRawMax;
using test::kRawMin;
using test::raw;

// --- Double -------------------------------------------------------------------------

struct DoubleRoundingCase
{
    const char *name;
    double value;
    double hundredths;
    double thousandths;
};

using DoubleRoundUp = test::TableTest<DoubleRoundingCase>;

TEST_P(DoubleRoundUp, CeilingOfScaledValue)
{
    const DoubleRoundingCase &c = GetParam();
    EXPECT_EQ(roundUpToHundredths(c.value), c.hundredths);
    EXPECT_EQ(roundUpToThousandths(c.value), c.thousandths);
}

// 164.8138 rounds up to 164.82 and to 164.814. Negatives move toward zero, so -1.234 gives -1.23,
// and -0.001 reaches zero at hundredths.
const DoubleRoundingCase kDoubleCases[] = {
    {"note_length", 164.8138, 164.82, 164.814},
    {"repeating", 166.6666, 166.67, 166.667},
    {"dyadic", 7.8125, 7.82, 7.813},
    {"whole", 500.0, 500.0, 500.0},
    {"zero", 0.0, 0.0, 0.0},
    // 1.1 * 100 is 110.00000000000001 in Double, so the ceiling goes one step up;
    // 1.1 * 1000 is exactly 1100.
    {"one_point_one_in_double", 1.1, 1.11, 1.1},
    {"negative_towards_plus_infinity", -1.234, -1.23, -1.234},
    {"negative_small", -0.001, -0.0, -0.001},
};

INSTANTIATE_TEST_SUITE_P(Cases, DoubleRoundUp, test::rowsOf(kDoubleCases), test::CaseName());

// --- Currency -------------------------------------------------------------------------

struct CurrencyRoundingCase
{
    const char *name;
    std::int64_t raw;
    std::int64_t hundredthsRaw;
    std::int64_t thousandthsRaw;
};

using CurrencyRoundUp = test::TableTest<CurrencyRoundingCase>;

TEST_P(CurrencyRoundUp, CeilingOfExactlyScaledValue)
{
    const CurrencyRoundingCase &c = GetParam();
    EXPECT_EQ(roundUpToHundredths(raw(c.raw)), raw(c.hundredthsRaw));
    EXPECT_EQ(roundUpToThousandths(raw(c.raw)), raw(c.thousandthsRaw));
}

// A hundredth is 100 raw units and a thousandth is 10. Raw 1 (0.0001) rounds up to 100 and 10, and
// raw -1 rounds up to 0. kRawMax ends in ...5807 and would need ...5900, above the range, so it
// stays. kRawMin ends in ...5808 and goes up to ...5800.
const CurrencyRoundingCase kCurrencyCases[] = {
    {"note_length", 1648138, 1648200, 1648140},
    {"repeating", 1666666, 1666700, 1666670},
    {"dyadic", 78125, 78200, 78130},
    {"whole", 5000000, 5000000, 5000000},
    {"zero", 0, 0, 0},
    {"one_point_one_stays", 11000, 11000, 11000},
    {"already_hundredths", 1648200, 1648200, 1648200},
    {"smallest_unit", 1, 100, 10},
    {"negative_towards_plus_infinity", -12340, -12300, -12340},
    {"negative_smallest_unit", -1, 0, 0},
    {"four_decimals", 412035, 412100, 412040},
    // 5000000000000.0001: scaled by 100 as a Double the .01 above the whole number is lost
    // (Doubles near 5e14 lie 0.0625 apart), and scaled by 1000 it leaves the range.
    {"large_smallest_unit", 50000000000000001, 50000000000000100, 50000000000000010},
    {"large_four_decimals", 12345678901234567, 12345678901234600, 12345678901234570},
    {"large_negative", -12345678901234567, -12345678901234500, -12345678901234560},
    {"top_of_range_saturates", kRawMax, kRawMax, kRawMax},
    {"bottom_of_range", kRawMin, -9223372036854775800, -9223372036854775800},
};

INSTANTIATE_TEST_SUITE_P(Cases, CurrencyRoundUp, test::rowsOf(kCurrencyCases), test::CaseName());

TEST(RoundUpContrast, CurrencyKeepsOnePointOneWhereDoubleDoesNot)
{
    EXPECT_EQ(roundUpToHundredths(1.1), 1.11);
    // Currency::fromDouble(1.1) holds 11000 raw units, a multiple of 100, so it does not move,
    // while the double gains a hundredth.
    EXPECT_EQ(roundUpToHundredths(Currency::fromDouble(1.1)), Currency::fromDouble(1.1));
}

TEST(RoundUpWorkedExample, NoteLengthFromConstant)
{
    // 82.4069 times 2 is exactly 164.8138 in Currency, which rounds up to 164.82 and prints
    // without trailing zeros.
    const Currency doubled = Currency::fromDouble(82.4069) * Currency::fromInt(2);
    EXPECT_EQ(roundUpToHundredths(doubled), Currency::fromDouble(164.82));
    EXPECT_EQ(toText(roundUpToHundredths(doubled)), "164.82");
}

} // namespace
} // namespace ostrik::core
