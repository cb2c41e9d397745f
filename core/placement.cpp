#include "core/placement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ostrik::core {

namespace {

// Truncates toward zero; values beyond int's range (possible only for absurd
// inputs) are clamped instead of causing undefined behaviour.
int truncateToInt(double value)
{
    const double truncated = std::trunc(value);
    if (truncated >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (truncated <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(truncated);
}

} // namespace

int centredOrigin(int available, int size)
{
    // In Double so that the subtraction cannot overflow: 767/800 gives -16.5 -> -16.
    return truncateToInt((static_cast<double>(available) - size) * 0.5);
}

int centredOver(int origin, int size, int targetSize)
{
    return truncateToInt((size * 0.5 + origin) - targetSize * 0.5);
}

int keptWithin(int origin, int size, int areaOrigin, int areaSize)
{
    // In 64 bits so that the area's far end cannot overflow.
    const long long lastFit = static_cast<long long>(areaOrigin) + areaSize - size;
    if (origin > lastFit)
        origin = static_cast<int>(std::max<long long>(lastFit, areaOrigin));
    return std::max(origin, areaOrigin);
}

} // namespace ostrik::core
