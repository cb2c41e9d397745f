#include "core/harmonics.h"

#include "test_support.h"

#include <gtest/gtest.h>

namespace {

using ostrik::core::Currency;
using ostrik::core::harmonicSeries;
using ostrik::core::test::c;
using ostrik::core::test::raw;
namespace test = ostrik::core::test;

struct SeriesCase
{
    const char *name;
    Currency base, fifth, octave, fifthMultiple;
    std::array<Currency, 4> expected;
};

// Worked values: note A at the start, B and G that round up to whole numbers,
// D# and G# two octaves up.
const SeriesCase kCases[] = {
    {"A0", c(55), c(82.4069), c(1), c(2), {c(55), c(110), c(164.82), c(220)}},
    {"A2", c(55), c(82.4069), c(4), c(8), {c(220), c(440), c(659.26), c(880)}},
    {"B0", c(61.7354), c(92.4986), c(1), c(2), {c(61.74), c(123.48), c(185), c(246.95)}},
    {"DSharp2", c(38.8909), c(58.2705), c(4), c(8), {c(155.57), c(311.13), c(466.17), c(622.26)}},
    {"G0", c(48.9995), c(73.4162), c(1), c(2), {c(49), c(98), c(146.84), c(196)}},
    {"GSharp2", c(51.9131), c(77.7817), c(4), c(8), {c(207.66), c(415.31), c(622.26), c(830.61)}},
    // The second numbering halves the inputs; a value on a hundredth stays put.
    {"A0Halved", raw(275000), raw(412035), c(1), c(2), {c(27.5), c(55), c(82.41), c(110)}},
};

using HarmonicSeries = test::TableTest<SeriesCase>;

TEST_P(HarmonicSeries, RoundsEachHarmonicUpToHundredths)
{
    const SeriesCase &t = GetParam();
    EXPECT_EQ(harmonicSeries(t.base, t.fifth, t.octave, t.fifthMultiple), t.expected);
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, HarmonicSeries, test::rowsOf(kCases), test::CaseName());

} // namespace
