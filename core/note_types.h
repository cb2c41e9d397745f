#pragma once

// The musical vocabulary the calculators share: the note families, the note values
// of the note-duration table, the reverb's pre-delay modes and the panels' notes.
namespace ostrik::core {

// Which row of note lengths is in use. The values are the ones the program stores
// and compares (1 straight, 2 dotted, 3 triplet).
enum class NoteFamily : int { Normal = 1, Dotted = 2, Triplet = 3 };

inline constexpr int kNoteFamilyCount = 3;

// Position of a family among the three, from 0.
constexpr int familyIndex(NoteFamily family)
{
    return static_cast<int>(family) - 1;
}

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

// Position of a note's box in its panel, from 0.
constexpr int noteIndex(Note note)
{
    return static_cast<int>(note);
}

} // namespace ostrik::core
