#pragma once

#include "currency.h"

namespace ostrik::core {

// Rounds up to hundredths: multiply by 100, ceiling, divide by 100.0.
double roundUpToHundredths(double value);
double roundUpToThousandths(double value);

// For a Currency the ceiling is exact at every magnitude: 164.8138 gives 164.82,
// 1.1 stays 1.1 and -1.234 gives -1.23. A result past the top of the range saturates.
Currency roundUpToHundredths(Currency value);
Currency roundUpToThousandths(Currency value);

} // namespace ostrik::core
