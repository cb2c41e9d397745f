#pragma once

#include "core/currency.h"
#include "core/note_types.h"
#include "core/octaves.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The harmonics panel's arithmetic: the first four harmonics of a note in an octave
// box and numbering, and the texts the main window shows for them.
namespace ostrik::core {

// The first four harmonics of a note, in Hz, each rounded up to hundredths:
// the note's frequency in the chosen octave (base x octave), twice and four times
// that, and as the third the tempered fifth above the second (fifth x
// fifthMultiple), so that A in octave 0 gives 164.82 where 3 x 55 would be 165.
// `base` and `fifth` are the note's octave-1 frequency and its fifth, already
// halved for the second octave numbering; `octave` is 2^n and `fifthMultiple`
// 2^(n+1) for octave box n.
std::array<Currency, 4> harmonicSeries(Currency base, Currency fifth, Currency octave,
                                       Currency fifthMultiple);

// A note box of the harmonics panel: the note's frequency in octave box 0 of the
// first numbering, the fifth above it and the name the panel shows. The panel keeps
// its own values: its C#, E and G lie a ten-thousandth above the frequency panel's,
// and five fifths differ in the last place from the note a fifth up.
struct HarmonicsNote
{
    Note note;
    Currency base;
    Currency fifth;
    std::string_view name;
};

inline constexpr std::array<HarmonicsNote, kNoteCount> kHarmonicsNotes{{
    {Note::A, Currency::fromRaw(55'0000), Currency::fromRaw(82'4069), "A"},
    {Note::ASharp, Currency::fromRaw(58'2705), Currency::fromRaw(87'3071), "A+"},
    {Note::B, Currency::fromRaw(61'7354), Currency::fromRaw(92'4986), "B"},
    {Note::C, Currency::fromRaw(32'7032), Currency::fromRaw(48'9995), "C"},
    {Note::CSharp, Currency::fromRaw(34'6479), Currency::fromRaw(51'9130), "C+"},
    {Note::D, Currency::fromRaw(36'7081), Currency::fromRaw(55'0000), "D"},
    {Note::DSharp, Currency::fromRaw(38'8909), Currency::fromRaw(58'2705), "D+"},
    {Note::E, Currency::fromRaw(41'2035), Currency::fromRaw(61'7354), "E"},
    {Note::F, Currency::fromRaw(43'6535), Currency::fromRaw(65'4064), "F"},
    {Note::FSharp, Currency::fromRaw(46'2493), Currency::fromRaw(69'2957), "F+"},
    {Note::G, Currency::fromRaw(48'9995), Currency::fromRaw(73'4162), "G"},
    {Note::GSharp, Currency::fromRaw(51'9131), Currency::fromRaw(77'7817), "G+"},
}};
static_assert(inBoxOrder(kHarmonicsNotes));

inline constexpr int kHarmonicsOctaveCount = 6;

// What an octave box stores: 2^n for the note's harmonics 1, 2 and 4 and 2^(n+1)
// for its fifth.
struct HarmonicsOctave
{
    Currency OCTAVA_Armo;
    Currency Multiplo_Quinto;
};

inline constexpr std::array<HarmonicsOctave, kHarmonicsOctaveCount> kHarmonicsOctaves = [] {
    std::array<HarmonicsOctave, kHarmonicsOctaveCount> octaves{};
    for (int box = 0; box < kHarmonicsOctaveCount; ++box)
        octaves[static_cast<std::size_t>(box)] = {octaveMultiplier(box), octaveMultiplier(box + 1)};
    return octaves;
}();

// What a note click stores: the base and the fifth, their halves for the second
// numbering, and the text of the note-name label.
struct HarmonicsNoteValues
{
    Currency NOTA_Armo;
    Currency NOTA2_Armo;
    Currency Armo_QuintoGrado_;
    Currency Armo_QuintoGrado_2;
    std::string_view name;
};

HarmonicsNoteValues harmonicsNoteValues(Note note);

// The selection as the recompute reads it from the panel's globals.
struct HarmonicsInputs
{
    std::int64_t Radio_Sistema_Armo;
    Currency NOTA_Armo;
    Currency NOTA2_Armo;
    Currency Armo_QuintoGrado_;
    Currency Armo_QuintoGrado_2;
    Currency OCTAVA_Armo;
    Currency Multiplo_Quinto;
};

// `Armo1` to `Armo4` and the texts of the four harmonic labels, in that order.
struct HarmonicsResult
{
    std::array<Currency, 4> Armo;
    std::array<std::string, 4> texts;
};

// The harmonic series of the chosen numbering's base and fifth (the halved pair for
// the second). Nothing for a system other than 1 or 2: the shown values then stay.
std::optional<HarmonicsResult> computeHarmonics(const HarmonicsInputs &inputs);

} // namespace ostrik::core
