#include "core/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

// Only std::to_chars and std::from_chars are used here: they never look at the
// C library's locale, which Qt sets from the user's environment (a German user's
// LC_NUMERIC has "," as the point). printf, strtod and streams must not be used.

namespace ostrik::core {

namespace {

constexpr int kSignificantDigits = 15;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The shortest fixed-point text that reads back as the same Double. When it has at
// most 15 significant digits it is also the value rounded to 15 digits: a double
// lies within half a unit in the last place of that text, far closer than the next
// 15-digit decimal, so both roundings agree. Most texts the program writes are such
// short ones, and this form is several times cheaper to make.
bool shortestText(double value, std::string *text)
{
    char buffer[400]; // the longest fixed form of a double has 327 characters
    const auto written
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (written.ec != std::errc{})
        return false;
    int significant = 0;
    bool leading = true;
    for (const char *p = buffer; p != written.ptr; ++p) {
        if (!isDigit(*p) || (leading && *p == '0'))
            continue;
        leading = false;
        ++significant;
    }
    if (significant > kSignificantDigits)
        return false;
    text->assign(buffer, written.ptr);
    return true;
}

} // namespace

std::string toText(double value)
{
    if (!std::isfinite(value) || value == 0.0)
        return "0"; // also turns -0.0 into "0"
    if (std::string text; shortestText(value, &text))
        return text;

    // Correctly rounded to 15 significant digits: "-d.ddddddddddddddde-XX".
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                       std::chars_format::scientific, kSignificantDigits - 1);
    if (written.ec != std::errc{})
        return "0"; // cannot happen: 64 characters are always enough

    const char *p = buffer;
    const char *const end = written.ptr;
    const bool negative = *p == '-';
    if (negative)
        ++p;

    std::string digits;
    for (; p != end && *p != 'e'; ++p) {
        if (isDigit(*p))
            digits.push_back(*p);
    }
    int exponent = 0;
    if (p != end) {
        ++p; // 'e'
        if (p != end && *p == '+')
            ++p;
        std::from_chars(p, end, exponent);
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    // The value is 0.digits * 10^(exponent + 1): the point goes after `pointAt` digits.
    const long long pointAt = static_cast<long long>(exponent) + 1;
    const auto count = static_cast<long long>(digits.size());

    std::string text;
    if (negative)
        text.push_back('-');
    if (pointAt <= 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-pointAt), '0');
        text += digits;
    } else if (pointAt >= count) {
        text += digits;
        text.append(static_cast<std::size_t>(pointAt - count), '0');
    } else {
        text.append(digits, 0, static_cast<std::size_t>(pointAt));
        text.push_back('.');
        text.append(digits, static_cast<std::size_t>(pointAt), std::string::npos);
    }
    return text;
}

std::string toText(Currency value)
{
    const std::int64_t raw = value.raw();
    // Unsigned magnitude, so that the most negative value has one too.
    const std::uint64_t magnitude = raw < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(raw)
                                            : static_cast<std::uint64_t>(raw);
    const auto scale = static_cast<std::uint64_t>(Currency::kScale);
    const std::uint64_t whole = magnitude / scale;
    std::uint64_t fraction = magnitude % scale;

    char buffer[32];
    char *p = buffer;
    if (raw < 0)
        *p++ = '-';
    p = std::to_chars(p, buffer + sizeof buffer, whole).ptr;
    if (fraction != 0) {
        *p++ = '.';
        char digits[4];
        for (int i = 3; i >= 0; --i) {
            digits[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        int used = 4;
        while (digits[used - 1] == '0')
            --used;
        for (int i = 0; i < used; ++i)
            *p++ = digits[i];
    }
    return std::string(buffer, p);
}

double val(std::string_view text)
{
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && (text[i] == ' ' || text[i] == '\t'))
        ++i;

    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    // The unsigned part [start, end): digits [. digits] [exponent] or . digits.
    const std::size_t start = i;
    std::size_t end = i;
    while (end < size && isDigit(text[end]))
        ++end;
    bool anyDigit = end > start;
    // A point is only taken when a digit follows it: "5." reads "5", ".5" reads ".5".
    if (end + 1 < size && text[end] == '.' && isDigit(text[end + 1])) {
        end += 1;
        while (end < size && isDigit(text[end]))
            ++end;
        anyDigit = true;
    }
    if (!anyDigit)
        return 0.0; // "", "abc", "+", ".", "inf", "nan", ...

    // An exponent is only taken when digits follow: "1e" and "1e+" read 1.
    if (end < size && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t j = end + 1;
        if (j < size && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < size && isDigit(text[j])) {
            while (j < size && isDigit(text[j]))
                ++j;
            end = j;
        }
    }

    double result = 0.0;
    const char *const first = text.data() + start;
    const char *const last = text.data() + end;
    const auto parsed = std::from_chars(first, last, result, std::chars_format::general);
    // Out of range ("1e400", and underflow) reads 0, as does anything not finite.
    if (parsed.ec != std::errc{} || parsed.ptr != last || !std::isfinite(result) || result == 0.0)
        return 0.0;
    return negative ? -result : result;
}

Currency readCurrency(std::string_view text)
{
    return Currency::fromDouble(val(text));
}

} // namespace ostrik::core
