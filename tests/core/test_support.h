#pragma once

#include "core/currency.h"
#include "core/note_durations.h"
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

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

// A table of cases run as one parameterised test. A table is a struct whose first member
// is `const char *name`, and an array of its rows:
//
//     using CentredOrigin = test::TableTest<OriginCase>;
//     TEST_P(CentredOrigin, TruncatesTowardZero) { const OriginCase &c = GetParam(); ... }
//     INSTANTIATE_TEST_SUITE_P(Cases, CentredOrigin, test::rowsOf(kOriginCases), test::CaseName());
//
// Each row becomes a test named after the row, and a failure names the row it came from.
template<class Case>
struct Row : Case
{
    friend void PrintTo(const Row &row, std::ostream *os) { *os << row.name; }
};

template<class Case>
using TableTest = ::testing::TestWithParam<Row<Case>>;

template<class Case, std::size_t N>
auto rowsOf(const Case (&cases)[N])
{
    std::vector<Row<Case>> rows;
    rows.reserve(N);
    for (const Case &c : cases)
        rows.push_back(Row<Case>{c});
    return ::testing::ValuesIn(rows);
}

// Names each generated test after its row (a functor rather than a lambda: GoogleTest's
// macro has a parameter called `info` that a lambda's would shadow).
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

// The note-duration labels' texts after "Calculate" with `tempoText` in the tempo field.
inline NoteTableTexts calculatedTable(std::string_view tempoText)
{
    return noteTableTexts(noteLengths(checkTempo(tempoText).tempo));
}

} // namespace ostrik::core::test
