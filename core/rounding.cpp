#include "core/rounding.h"

#include <cmath>

namespace ostrik::core {

namespace {

double roundUpTo(double value, double factor)
{
    return std::ceil(value * factor) / factor;
}

// The multiplication is done as Currency (exact for every value that does not
// saturate), so 1.1 becomes exactly 110 before the ceiling; the Double route
// would see 110.00000000000001 and give 1.11.
Currency roundUpTo(Currency value, std::int64_t factor)
{
    const double scaled = (value * Currency::fromInt(factor)).toDouble();
    return Currency::fromDouble(std::ceil(scaled) / static_cast<double>(factor));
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
    return roundUpTo(value, 100);
}

Currency roundUpToThousandths(Currency value)
{
    return roundUpTo(value, 1000);
}

} // namespace ostrik::core
