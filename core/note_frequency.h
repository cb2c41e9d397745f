#pragma once

#include "core/currency.h"
#include "core/note_types.h"
#include "core/octaves.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The frequency panel's arithmetic: the frequency of a note in an octave box and
// numbering, rounded up to hundredths, and the text its result label shows.
namespace ostrik::core {

// A note box of the frequency panel: the note and its frequency in octave box 0 of
// the first numbering, equal-tempered from A = 55 Hz to four decimals.
struct FrequencyNote
{
    Note note;
    Currency base;
};

inline constexpr std::array<FrequencyNote, kNoteCount> kFrequencyNotes{{
    {Note::A, Currency::fromRaw(55'0000)},
    {Note::ASharp, Currency::fromRaw(58'2705)},
    {Note::B, Currency::fromRaw(61'7354)},
    {Note::C, Currency::fromRaw(32'7032)},
    {Note::CSharp, Currency::fromRaw(34'6478)},
    {Note::D, Currency::fromRaw(36'7081)},
    {Note::DSharp, Currency::fromRaw(38'8909)},
    {Note::E, Currency::fromRaw(41'2034)},
    {Note::F, Currency::fromRaw(43'6535)},
    {Note::FSharp, Currency::fromRaw(46'2493)},
    {Note::G, Currency::fromRaw(48'9994)},
    {Note::GSharp, Currency::fromRaw(51'9131)},
}};
static_assert(inBoxOrder(kFrequencyNotes));

inline constexpr int kFrequencyOctaveCount = 9;

// `OCTAVA` of each octave box, 2^n for box n (1 to 256).
inline constexpr std::array<Currency, kFrequencyOctaveCount> kFrequencyOctaves
    = octaveMultipliers<kFrequencyOctaveCount>();

// What a note click stores: the note's base and its half for the second numbering.
struct FrequencyNoteValues
{
    Currency NOTA;
    Currency NOTA2;
};

FrequencyNoteValues frequencyNoteValues(Note note);

// The selection as the recompute reads it from the panel's globals.
struct FrequencyInputs
{
    std::int64_t Radio_Sistema;
    Currency NOTA;
    Currency NOTA2;
    Currency OCTAVA;
};

// `FRECUENCIA` and the result label's text for it.
struct FrequencyResult
{
    Currency FRECUENCIA;
    std::string text;
};

// The base of the chosen numbering (`NOTA` or `NOTA2`) times `OCTAVA`, rounded up to
// hundredths. Nothing for a system other than 1 or 2: the shown value then stays.
std::optional<FrequencyResult> computeFrequency(const FrequencyInputs &inputs);

} // namespace ostrik::core
