#pragma once

#include "core/currency.h"
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace ostrik::core {

// Lets GoogleTest print a Currency in failure messages (found by ADL).
inline void PrintTo(Currency value, std::ostream *os)
{
    *os << toText(value) << " (raw " << value.raw() << ")";
}

} // namespace ostrik::core

namespace ostrik::core::test {

inline constexpr std::int64_t kRawMax = std::numeric_limits<std::int64_t>::max();
inline constexpr std::int64_t kRawMin = std::numeric_limits<std::int64_t>::min();

// Names parameterised cases after their `name` member (a functor rather than a
// lambda: GoogleTest's macro has a parameter called `info` that a lambda's would shadow).
struct CaseName
{
    template<class Param>
    std::string operator()(const ::testing::TestParamInfo<Param> &caseInfo) const
    {
        return caseInfo.param.name;
    }
};

inline Currency raw(std::int64_t tenThousandths)
{
    return Currency::fromRaw(tenThousandths);
}

// A decimal written as a Double, such as 58.2705, as the Currency of that decimal.
inline Currency c(double value)
{
    return Currency::fromDouble(value);
}

} // namespace ostrik::core::test
