#pragma once

#include <cstdint>

class QColor;

namespace ostrik {

// A colour as the program writes it, &hAARRGGBB: red in bits 16-23, green in 8-15,
// blue in 0-7 and the transparency in 24-31, where 0 is opaque and 255 lets
// nothing of the colour through.
class Colour
{
public:
    constexpr explicit Colour(std::uint32_t aarrggbb)
        : m_value(aarrggbb)
    {
    }

    constexpr std::uint32_t value() const { return m_value; }
    constexpr int red() const { return channel(16); }
    constexpr int green() const { return channel(8); }
    constexpr int blue() const { return channel(0); }
    constexpr int transparency() const { return channel(24); }
    constexpr bool isOpaque() const { return transparency() == 0; }

    friend constexpr bool operator==(Colour, Colour) = default;

private:
    constexpr int channel(int shift) const { return static_cast<int>((m_value >> shift) & 0xFFu); }

    std::uint32_t m_value;
};

// An opaque colour from its &hRRGGBB value.
constexpr Colour rgb(std::uint32_t rrggbb)
{
    return Colour(rrggbb & 0xFFFFFFu);
}

inline constexpr Colour kBlack = rgb(0x000000);
inline constexpr Colour kWhite = rgb(0xFFFFFF);

// The same colour as Qt paints it: Qt's alpha is 255 minus the transparency.
QColor toQColor(Colour colour);

} // namespace ostrik
