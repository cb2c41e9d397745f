#pragma once

#include <array>
#include <cstddef>
#include <optional>

// The musical vocabulary the calculators share: the note families, the note values
// of the note-duration table, the reverb's pre-delay modes and the panels' notes.
namespace ostrik::core {

// Only declared here: the main window's header includes this one, and Qt's moc stops
// at the <compare> that currency.h needs.
class Currency;

// Which row of note lengths is in use. The values are the ones the program stores
// and compares (1 straight, 2 dotted, 3 triplet).
enum class NoteFamily : int { Normal = 1, Dotted = 2, Triplet = 3 };

inline constexpr int kNoteFamilyCount = 3;

inline constexpr std::array kNoteFamilies{NoteFamily::Normal, NoteFamily::Dotted,
                                          NoteFamily::Triplet};

// The family that a stored family number names; nullopt for any other number.
std::optional<NoteFamily> noteFamilyOf(Currency stored);

// The ten note values of the note-duration table, from the whole note down to the
// 1/512 note, named after their label stems.
enum class NoteValue : int {
    Redonda, // whole
    Blanca, // half
    Negra, // quarter
    Corchea, // eighth
    SemiCor, // 1/16
    Fusa, // 1/32
    SemiFusa, // 1/64
    Garra, // 1/128
    Extra1, // 1/256
    Extra2, // 1/512
};

inline constexpr int kNoteValueCount = 10;

// The reverb page's pre-delay modes, in the order of their boxes: the pre-delay is
// the 1/256, 1/128, 1/64, 1/32, 1/16 or 1/8 note of the family in use.
enum class PreDelayMode : int { VeryFast, FastI, FastII, Half, Slow, VerySlow };

inline constexpr int kPreDelayModeCount = 6;

// The twelve notes of the chromatic scale in the order of the panels' note boxes,
// which begins at A; in pitch an octave runs from C up to B.
enum class Note : int { A, ASharp, B, C, CSharp, D, DSharp, E, F, FSharp, G, GSharp };

inline constexpr int kNoteCount = 12;

// Where a value stands, from 0, in an array indexed by its enumeration. The families
// are stored from 1, so theirs is one less.
constexpr int indexOf(NoteFamily family)
{
    return static_cast<int>(family) - 1;
}
constexpr int indexOf(NoteValue note)
{
    return static_cast<int>(note);
}
constexpr int indexOf(PreDelayMode mode)
{
    return static_cast<int>(mode);
}
constexpr int indexOf(Note note)
{
    return static_cast<int>(note);
}

// The element of `array` that stands for `key`, for any enumeration with an `indexOf`.
template<class Array, class Key>
constexpr auto at(Array &array, Key key) -> decltype(array[std::size_t(indexOf(key))])
{
    return array[std::size_t(indexOf(key))];
}

} // namespace ostrik::core
