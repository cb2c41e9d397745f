#pragma once

#include "currency.h"

namespace ostrik::core {

// Rounds up to hundredths: multiply by 100, ceiling, divide by 100.0.
double roundUpToHundredths(double value);
double roundUpToThousandths(double value);

// For a Currency the value is first multiplied by 100 (or 1000) as a Currency,
// then converted to Double, its ceiling taken, divided and converted back:
// 164.8138 gives 164.82 and 1.1 stays 1.1.
Currency roundUpToHundredths(Currency value);
Currency roundUpToThousandths(Currency value);

} // namespace ostrik::core
