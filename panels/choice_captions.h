#pragma once

#include <array>
#include <string_view>

// The words that name the frequency and harmonics panels' boxes and results. The
// panels' pictures paint them beside the boxes and a screen reader reads them as the
// boxes' names: one source for both. Headings are written as read; the pictures show
// them in capitals.
namespace choice_captions {

inline constexpr std::string_view kNote = "Note";
inline constexpr std::string_view kOctave = "Octave";
inline constexpr std::string_view kNumbering = "Numbering";
inline constexpr std::string_view kFrequency = "Frequency";
inline constexpr std::string_view kHarmonics = "Harmonics";
inline constexpr std::string_view kHertz = "Hz";

// The twelve notes in the order of their enumeration, from A; each black key reads
// as both of its names.
inline constexpr std::array<std::string_view, 12> kNoteNames{
    "A", "A\xe2\x99\xaf / B\xe2\x99\xad", "B", "C", "C\xe2\x99\xaf / D\xe2\x99\xad",
    "D", "D\xe2\x99\xaf / E\xe2\x99\xad", "E", "F", "F\xe2\x99\xaf / G\xe2\x99\xad",
    "G", "G\xe2\x99\xaf / A\xe2\x99\xad",
};

// The octave boxes by number, from 0.
inline constexpr std::array<std::string_view, 9> kOctaveNames{"0", "1", "2", "3", "4",
                                                              "5", "6", "7", "8"};

// Octave-numbering system 1 puts the 440 Hz A in octave 3, system 2 in octave 4.
inline constexpr std::array<std::string_view, 2> kNumberingNames{"A3 = 440", "A4 = 440"};

// The four harmonics, from the fundamental.
inline constexpr std::array<std::string_view, 4> kHarmonicOrdinals{"1st", "2nd", "3rd", "4th"};

} // namespace choice_captions
