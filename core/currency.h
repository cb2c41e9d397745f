#pragma once

#include <compare>
#include <cstdint>

namespace ostrik::core {

// Fixed-point decimal with four fractional digits: a signed 64-bit count of
// ten-thousandths. Addition, subtraction and comparison are exact; products and
// quotients are rounded to the nearest ten-thousandth, halves away from zero.
// Results that do not fit saturate at the range's ends; a division by zero gives 0.
class Currency
{
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Currency() = default;

    static constexpr Currency fromRaw(std::int64_t tenThousandths)
    {
        Currency c;
        c.m_raw = tenThousandths;
        return c;
    }
    // A whole number; saturates when it does not fit.
    static Currency fromInt(std::int64_t whole);
    // Nearest ten-thousandth, halves away from zero; NaN and infinities give 0,
    // finite values out of range saturate.
    static Currency fromDouble(double value);

    constexpr std::int64_t raw() const { return m_raw; }
    // The Double nearest to the exact value (a tie goes to the even one).
    double toDouble() const;

    friend Currency operator+(Currency a, Currency b);
    friend Currency operator-(Currency a, Currency b);
    friend Currency operator*(Currency a, Currency b);
    friend Currency operator/(Currency dividend, Currency divisor);

    friend constexpr bool operator==(Currency, Currency) = default;
    friend constexpr std::strong_ordering operator<=>(Currency, Currency) = default;

private:
    std::int64_t m_raw = 0;
};

} // namespace ostrik::core
