#pragma once

#include "core/currency.h"
#include "core/note_durations.h"
#include "core/note_types.h"

#include <array>
#include <string>
#include <string_view>

// The reverb page: the pre-delay of each mode, the eight reverb rows (a note length
// less the pre-delay) and the early-reflection delays, all from the note-duration
// labels of one family.
namespace ostrik::core {

// The eight reverb rows, in the order of their arrays.
enum class ReverbRow : int {
    VeryLongReverb_1, // four whole notes
    Cuadrada_Reverb_1, // two whole notes
    Redonda_Reverb_1,
    Blanca_Reverb_1,
    Negra_Reverb_1,
    Corchea_Reverb_1,
    Sala_Reverb_1, // the room rows: their notes depend on the mode
    Sala_Reverb_2,
};

inline constexpr int kReverbRowCount = 8;

constexpr int indexOf(ReverbRow row)
{
    return static_cast<int>(row);
}

// What a row shows where its mode has no value for it.
inline constexpr std::string_view kNoDataText = "NO DATA!";

// The texts of the eight rows, indexed by `ReverbRow`. A row with `noData` set shows
// `kNoDataText`, which the window marks with the warning colour.
struct ReverbRows
{
    std::array<std::string, kReverbRowCount> texts;
    std::array<bool, kReverbRowCount> noData{};
};

// The note whose length is the pre-delay of `mode`: from the 1/256 note of VeryFast
// to the 1/8 note of VerySlow.
constexpr NoteValue preDelayNote(PreDelayMode mode)
{
    using enum NoteValue;
    constexpr std::array<NoteValue, kPreDelayModeCount> notes
        = {Extra1, Garra, SemiFusa, Fusa, SemiCor, Corchea};
    return at(notes, mode);
}

// The six pre-delay texts, indexed by `PreDelayMode`: copies of the family's labels.
using PreDelayTexts = std::array<std::string, kPreDelayModeCount>;
PreDelayTexts preDelayTexts(const NoteRowTexts &row);

// The six early-reflection texts (DL1 to DL6): copies of the family's 1/512 down to
// 1/16 labels.
inline constexpr int kEarlyReflectionCount = 6;
using EarlyReflectionTexts = std::array<std::string, kEarlyReflectionCount>;
EarlyReflectionTexts earlyReflectionTexts(const NoteRowTexts &row);

// The reverb rows for a family and a pre-delay mode, computed from the texts of the
// family's note-duration labels as they stand (read with `val`; a text that is not a
// number counts as 0), in Currency.
ReverbRows recomputeReverbTimes(NoteFamily family, PreDelayMode mode, const NoteRowTexts &row);

} // namespace ostrik::core
