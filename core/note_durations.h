#pragma once

#include "core/currency.h"
#include "core/note_types.h"

#include <array>
#include <string>
#include <string_view>

// The tempo field and the note-duration table: which tempo a text stands for, and
// the length in milliseconds of every note value of the three families.
namespace ostrik::core {

inline constexpr int kMinTempo = 30;
inline constexpr int kMaxTempo = 300;
inline constexpr int kDefaultTempo = 120;

// What "Calculate" makes of the tempo field.
struct TempoCheck
{
    Currency tempo; // the tempo the table is computed for
    bool rejected = false; // out of range: the window reports it and shows 120 instead
};

// Reads the field with `val`; a tempo below 30 or above 300 (also an empty or
// non-numeric text, which reads 0) is rejected and replaced by 120.
TempoCheck checkTempo(std::string_view tempoText);

// Whether a note-family switch finds a tempo in the field: anything that does not
// read as 0 at four decimals, also a tempo outside the range of `checkTempo`.
bool hasTempo(std::string_view tempoText);

// Note lengths of one family in milliseconds, indexed by `NoteValue`.
using NoteRow = std::array<double, kNoteValueCount>;
// The three families, in the order of `kNoteFamilies` (reach them with `at`).
using NoteLengths = std::array<NoteRow, kNoteFamilyCount>;

// Label texts of one family, indexed by `NoteValue`; of the three, by family.
using NoteRowTexts = std::array<std::string, kNoteValueCount>;
using NoteTableTexts = std::array<NoteRowTexts, kNoteFamilyCount>;

// The thirty note lengths for a tempo, each rounded up to hundredths (the straight
// 1/16 note to thousandths). The tempo should be one that `checkTempo` let through.
NoteLengths noteLengths(Currency tempo);

// The label texts of the thirty lengths.
NoteTableTexts noteTableTexts(const NoteLengths &lengths);

} // namespace ostrik::core
