#pragma once

#include "core/currency.h"
#include "core/note_types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// What the frequency and harmonics panels share: the octave boxes' multipliers, the
// two octave numberings and the selection both panels open with.
namespace ostrik::core {

// The two ways of numbering the octave boxes; the values are the ones the program
// stores. With the first, A in octave box 3 is 440 Hz; the second works on halved
// inputs, so A reaches 440 Hz one box higher.
enum class OctaveNumbering : std::int64_t { First = 1, Second = 2 };

inline constexpr int kOctaveNumberingCount = 2;

// Position of a numbering's box in its pair, from 0.
constexpr int numberingIndex(OctaveNumbering numbering)
{
    return static_cast<int>(numbering) - 1;
}

// An octave box by its number, from 0; the number is all there is to it.
enum class OctaveBox : int {};

constexpr std::size_t boxIndex(OctaveBox box)
{
    return static_cast<std::size_t>(box);
}

// The numbering a stored system value names; nothing for any value but 1 or 2.
constexpr std::optional<OctaveNumbering> octaveNumbering(std::int64_t stored)
{
    if (stored == static_cast<std::int64_t>(OctaveNumbering::First))
        return OctaveNumbering::First;
    if (stored == static_cast<std::int64_t>(OctaveNumbering::Second))
        return OctaveNumbering::Second;
    return std::nullopt;
}

// 2^n as a whole Currency: the multiplier of octave box n.
constexpr Currency octaveMultiplier(int box)
{
    return Currency::fromRaw((std::int64_t{1} << box) * Currency::kScale);
}

// The multipliers of octave boxes 0 to Count - 1.
template<std::size_t Count>
constexpr std::array<Currency, Count> octaveMultipliers()
{
    std::array<Currency, Count> multipliers{};
    for (std::size_t box = 0; box < Count; ++box)
        multipliers[box] = octaveMultiplier(static_cast<int>(box));
    return multipliers;
}

// Half of a base or fifth for the second numbering, by Currency division: an odd
// fourth decimal leaves a half ten-thousandth, which goes up (58.2705 gives 29.1353).
Currency halved(Currency value);

// Whether every row of a panel's note table stands at the index of its note's box.
template<class Row, std::size_t Count>
constexpr bool inBoxOrder(const std::array<Row, Count> &rows)
{
    for (std::size_t i = 0; i < Count; ++i) {
        if (static_cast<std::size_t>(indexOf(rows[i].note)) != i)
            return false;
    }
    return true;
}

// Both panels open on note A, octave box 0 and the first numbering.
inline constexpr Note kStartNote = Note::A;
inline constexpr OctaveBox kStartOctaveBox{0};
inline constexpr OctaveNumbering kStartNumbering = OctaveNumbering::First;

} // namespace ostrik::core
