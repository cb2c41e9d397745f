/*
 * Pins down three integer placement helpers with tables of edge cases. centredOrigin centres a
 * size in an available length. centredOver centres a target size on a span given by origin and
 * size. keptWithin moves a span into an area by as little as needed. Every halving truncates
 * toward zero, and the INT_MIN and INT_MAX rows require results without int overflow, clamped
 * where they leave the int range.
 */
#include "core/placement.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <climits>

namespace ostrik::core {
namespace {

struct OriginCase
{
    const char *name;
    int available;
    int size;
    int expected;
};

using CentredOrigin = test::TableTest<OriginCase>;

TEST_P(CentredOrigin, TruncatesTowardZero)
{
    const OriginCase &c = GetParam();
    EXPECT_EQ(centredOrigin(c.available, c.size), c.expected);
}

// The result is (available - size) / 2, so 767 - 800 is -33 and -16.5 truncates to -16, not -17.
// INT_MAX - INT_MIN needs 33 bits, yet its half, 2147483647, fits. INT_MIN - INT_MAX halves to
// -2147483647.5, which truncates to -INT_MAX.
const OriginCase kOriginCases[] = {
    {"full_hd_width", 1920, 660, 630},
    {"height", 1050, 800, 125},
    {"odd_difference", 1053, 800, 126},
    {"negative_odd_difference_toward_zero", 767, 800, -16},
    {"negative_even_difference", 600, 660, -30},
    {"same_size", 800, 800, 0},
    {"difference_of_one", 801, 800, 0},
    {"difference_of_minus_one", 799, 800, 0},
    {"extreme_positive_no_overflow", INT_MAX, INT_MIN, INT_MAX},
    {"extreme_negative_no_overflow", INT_MIN, INT_MAX, -INT_MAX},
};

INSTANTIATE_TEST_SUITE_P(Cases, CentredOrigin, test::rowsOf(kOriginCases), test::CaseName());

struct OverCase
{
    const char *name;
    int origin;
    int size;
    int targetSize;
    int expected;
};

using CentredOver = test::TableTest<OverCase>;

TEST_P(CentredOver, TruncatesTowardZero)
{
    const OverCase &c = GetParam();
    EXPECT_EQ(centredOver(c.origin, c.size, c.targetSize), c.expected);
}

// The result is origin + (size - targetSize) / 2, so 630 + 178 / 2 = 719. At -100, a difference of
// -1 halves to 0. INT_MAX + INT_MAX / 2 clamps to INT_MAX.
const OverCase kOverCases[] = {
    {"about_box_horizontally", 630, 660, 482, 719},
    {"about_box_vertically", 125, 800, 142, 454},
    {"web_window_same_width", 630, 660, 660, 630},
    {"web_window_same_height", 125, 800, 800, 125},
    {"negative_half_toward_zero", -100, 660, 661, -100},
    {"positive_half_toward_zero", 100, 660, 661, 99},
    {"larger_target_goes_negative", 0, 100, 300, -100},
    {"huge_clamps_high", INT_MAX, INT_MAX, 0, INT_MAX},
    {"huge_clamps_low", INT_MIN, 0, INT_MAX, INT_MIN},
};

INSTANTIATE_TEST_SUITE_P(Cases, CentredOver, test::rowsOf(kOverCases), test::CaseName());

struct WithinCase
{
    const char *name;
    int origin;
    int size;
    int areaOrigin;
    int areaSize;
    int expected;
};

using KeptWithin = test::TableTest<WithinCase>;

TEST_P(KeptWithin, MovesAsLittleAsItTakes)
{
    const WithinCase &c = GetParam();
    EXPECT_EQ(keptWithin(c.origin, c.size, c.areaOrigin, c.areaSize), c.expected);
}

// A span already inside stays put. One past the end moves back to the area's end less its size:
// 1920 - 300 = 1620. One larger than the area starts at the area's origin. At the far end, INT_MAX
// - 1000 + 1000 is exactly INT_MAX, so stepping 100 back gives INT_MAX - 100, even though the
// span's own end would overflow.
const WithinCase kWithinCases[] = {
    {"inside_stays", 400, 300, 0, 1920, 400},
    {"touching_both_ends_stays", 0, 1920, 0, 1920, 0},
    {"past_the_start", -250, 300, 0, 1920, 0},
    {"past_the_end", 1800, 300, 0, 1920, 1620},
    {"one_past_the_end", 1621, 300, 0, 1920, 1620},
    {"area_elsewhere_start", 100, 300, 1920, 2800, 1920},
    {"area_elsewhere_end", 4600, 300, 1920, 2800, 4420},
    {"larger_than_area_starts_with_it", 500, 2500, 0, 2000, 0},
    {"larger_than_area_from_before", -900, 2500, 24, 2000, 24},
    {"area_at_the_far_end_no_overflow", INT_MAX - 10, 100, INT_MAX - 1000, 1000, INT_MAX - 100},
    {"huge_window_no_overflow", INT_MIN, INT_MAX, 0, 100, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, KeptWithin, test::rowsOf(kWithinCases), test::CaseName());

} // namespace
} // namespace ostrik::core
