#include "core/rounding.h"

#include <cmath>

namespace ostrik::core {

namespace {

double roundUpTo(double value, double factor)
{
    return std::ceil(value * factor) / factor;
}

// The ceiling is taken on the count of ten-thousandths itself: a hundredth is 100 of
// them, a thousandth 10. No Double is involved, so 1.1 stays 1.1 (the Double route sees
// 1.1 * 100 as 110.00000000000001 and gives 1.11), and large amounts, whose hundredths a
// Double can no longer tell apart, round as exactly as small ones.
Currency roundUpTo(Currency value, std::int64_t step)
{
    // The remainder has the sign of the count; for a negative count, dropping it is
    // already the step up.
    const std::int64_t remainder = value.raw() % step;
    const Currency truncated = Currency::fromRaw(value.raw() - remainder);
    // Adding saturates at the top of the range.
    return remainder > 0 ? truncated + Currency::fromRaw(step) : truncated;
}

} // namespace

double roundUpToHundredths(double value)
{
    return roundUpTo(value, 100.0);
}

double roundUpToThousandths(double value)
{
    return roundUpTo(value, 1000.0);
}

Currency roundUpToHundredths(Currency value)
{
    return roundUpTo(value, Currency::kScale / 100);
}

Currency roundUpToThousandths(Currency value)
{
    return roundUpTo(value, Currency::kScale / 1000);
}

} // namespace ostrik::core
