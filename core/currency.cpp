#include "core/currency.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace ostrik::core {

namespace {

// __extension__ keeps -Wpedantic quiet about the GCC/Clang 128-bit integer.
__extension__ typedef __int128 Wide;
__extension__ typedef unsigned __int128 WideUnsigned;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Clamps a wide intermediate into the range of the raw count.
std::int64_t saturate(Wide value)
{
    if (value > static_cast<Wide>(kMax))
        return kMax;
    if (value < static_cast<Wide>(kMin))
        return kMin;
    return static_cast<std::int64_t>(value);
}

// numerator / denominator rounded to the nearest integer, halves away from zero.
// The denominator must not be 0. Both operands are far from the __int128 limits
// (at most 2^127 / 2^63 in magnitude), so nothing here overflows.
Wide divideRoundHalfAway(Wide numerator, Wide denominator)
{
    Wide quotient = numerator / denominator; // truncates toward zero
    Wide remainder = numerator % denominator; // same sign as the numerator
    Wide absRemainder = remainder < 0 ? -remainder : remainder;
    Wide absDenominator = denominator < 0 ? -denominator : denominator;
    if (absRemainder * 2 >= absDenominator) {
        bool negative = (numerator < 0) != (denominator < 0);
        quotient += negative ? -1 : 1;
    }
    return quotient;
}

} // namespace

Currency Currency::fromInt(std::int64_t whole)
{
    return fromRaw(saturate(static_cast<Wide>(whole) * kScale));
}

// Rounding rule: the result is the ten-thousandth nearest to the Double's exact
// binary value (not to the shortest decimal that prints as that Double); exact
// halves go away from zero. The computation is exact: the Double is split into an
// integer significand and a power of two, so value * 10000 is never rounded in
// floating point. Consequences:
//   - a decimal of at most four places (58.2705, 82.4069, 1.1) comes out exactly,
//     since its Double lies within far less than half a ten-thousandth of it;
//   - 0.00005 gives 0.0001 (its Double is slightly above the half);
//   - 2.00005 gives 2 (its Double, 2.0000499999999998..., is slightly below the
//     half), although the text "2.00005" would suggest 2.0001;
//   - 0.03125 (exactly 312.5 ten-thousandths) gives 0.0313, -0.03125 gives -0.0313.
// NaN and infinities give 0; finite values outside the range saturate.
Currency Currency::fromDouble(double value)
{
    if (!std::isfinite(value) || value == 0.0)
        return Currency{};

    // Quick path for the values the program meets. Below 10^9 ten-thousandths the
    // product value * 10000 is off the exact one by less than 2^-23; unless it lies
    // within 10^-6 of a half, both fall on the same side of it and round alike.
    if (const double product = value * static_cast<double>(kScale); std::fabs(product) < 1.0e9) {
        const double fractionPart = std::fabs(product - std::trunc(product));
        if (std::fabs(fractionPart - 0.5) > 1.0e-6)
            return fromRaw(static_cast<std::int64_t>(std::round(product)));
    }

    const bool negative = std::signbit(value);
    int exponent = 0;
    // |value| = fraction * 2^exponent, fraction in [0.5, 1).
    const double fraction = std::frexp(std::fabs(value), &exponent);
    if (exponent > 64) // |value| >= 2^64: far out of range
        return fromRaw(negative ? kMin : kMax);

    // |value| = significand * 2^shift exactly, significand < 2^53.
    const auto significand = static_cast<std::int64_t>(std::ldexp(fraction, 53));
    const int shift = exponent - 53;

    Wide scaled = static_cast<Wide>(significand) * kScale; // < 2^67
    Wide magnitude = 0;
    if (shift >= 0) {
        magnitude = scaled << shift; // shift <= 11, so < 2^78
    } else {
        const int down = -shift;
        if (down >= 68) {
            // scaled < 2^67 <= 2^(down-1): the quotient is below one half.
            magnitude = 0;
        } else {
            const Wide one = 1;
            const Wide remainder = scaled & ((one << down) - 1);
            magnitude = scaled >> down;
            if (remainder >= (one << (down - 1)))
                ++magnitude; // half or more: away from zero
        }
    }
    return fromRaw(saturate(negative ? -magnitude : magnitude));
}

double Currency::toDouble() const
{
    // Below 2^53 the count converts to Double exactly, so the division is the one
    // rounding and this is the Double nearest to the decimal value.
    constexpr std::int64_t kExactCount = std::int64_t{1} << 53;
    if (m_raw > -kExactCount && m_raw < kExactCount)
        return static_cast<double>(m_raw) / static_cast<double>(kScale);

    // Above, converting the count would already round, and the division would round
    // that again. So the quotient is taken in integers with 64 binary places after the
    // point (over 100 significant bits), and a non-zero remainder sets its lowest bit:
    // that bit lies far below the Double's last place and only tells a value just
    // above a halfway point from the halfway point itself. The one conversion to
    // Double is then the only rounding; scaling back by 2^-64 is exact.
    const std::uint64_t magnitude
        = m_raw < 0 ? 0 - static_cast<std::uint64_t>(m_raw) : static_cast<std::uint64_t>(m_raw);
    const WideUnsigned scaled = static_cast<WideUnsigned>(magnitude) << 64; // < 2^128
    WideUnsigned quotient = scaled / kScale;
    if (scaled % kScale != 0)
        quotient |= 1;
    const double result = std::ldexp(static_cast<double>(quotient), -64);
    return m_raw < 0 ? -result : result;
}

Currency operator+(Currency a, Currency b)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a.m_raw, b.m_raw, &sum))
        return Currency::fromRaw(b.m_raw > 0 ? kMax : kMin);
    return Currency::fromRaw(sum);
}

Currency operator-(Currency a, Currency b)
{
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a.m_raw, b.m_raw, &difference))
        return Currency::fromRaw(b.m_raw < 0 ? kMax : kMin);
    return Currency::fromRaw(difference);
}

Currency operator*(Currency a, Currency b)
{
    // (a/10^4) * (b/10^4) = (a*b / 10^4) / 10^4: the raw result is a*b / 10^4.
    const Wide product = static_cast<Wide>(a.m_raw) * b.m_raw; // |.| <= 2^126
    return Currency::fromRaw(saturate(divideRoundHalfAway(product, Currency::kScale)));
}

Currency operator/(Currency dividend, Currency divisor)
{
    if (divisor.m_raw == 0)
        return Currency{};
    // (a/10^4) / (b/10^4) = a/b: the raw result is a*10^4 / b.
    const Wide numerator = static_cast<Wide>(dividend.m_raw) * Currency::kScale;
    return Currency::fromRaw(saturate(divideRoundHalfAway(numerator, divisor.m_raw)));
}

} // namespace ostrik::core
