#include "core/harmonics.h"

#include "core/rounding.h"

namespace ostrik::core {

std::array<Currency, 4> harmonicSeries(Currency base, Currency fifth, Currency octave,
                                       Currency fifthMultiple)
{
    // Every product keeps the operand order of the original formula; with inputs of
    // at most four decimals and whole multipliers they are all exact.
    return {
        roundUpToHundredths(base * octave),
        roundUpToHundredths((base * Currency::fromInt(2)) * octave),
        roundUpToHundredths(fifth * fifthMultiple),
        roundUpToHundredths((base * Currency::fromInt(4)) * octave),
    };
}

} // namespace ostrik::core
