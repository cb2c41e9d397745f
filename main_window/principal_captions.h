#pragma once

#include "panels/choice_captions.h"
#include "platform/control_row.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

// The words that name the main window's values, boxes and buttons. Its pictures paint
// them beside the controls and a screen reader reads them as the controls' names: one
// source for both, so that a caption changed here changes on the screen and in speech.
// Headings are written as read; the pictures show them in capitals.
namespace principal_captions {

using ostrik::Caption;
using ostrik::ValueCaption;
using Names = std::string_view;

inline constexpr std::string_view kMilliseconds = "ms";

// The tempo field's caption and unit ("TEMPO · BPM" above the field).
inline constexpr std::string_view kTempo = "Tempo";
inline constexpr std::string_view kBeatsPerMinute = "BPM";

inline constexpr std::string_view kNoteLengths = "Note lengths";
inline constexpr std::string_view kAttack = "Attack";
inline constexpr std::string_view kRelease = "Release";
inline constexpr std::string_view kHold = "Hold";
inline constexpr std::string_view kReverbDecay = "Reverb decay";
inline constexpr std::string_view kEarlyReflections = "Early reflections";
inline constexpr std::string_view kPreDelay = "Pre-Delay";

// The note values wherever a row shows one. The longer values, in the left-hand
// columns, also carry their English name.
inline constexpr Caption kNote1{"1/1", "Whole"};
inline constexpr Caption kNote2{"1/2", "Half"};
inline constexpr Caption kNote4{"1/4", "Quarter"};
inline constexpr Caption kNote8{"1/8", "Eighth"};
inline constexpr Caption kNote16{"1/16"};
inline constexpr Caption kNote32{"1/32"};
inline constexpr Caption kNote64{"1/64"};
inline constexpr Caption kNote128{"1/128"};
inline constexpr Caption kNote256{"1/256"};
inline constexpr Caption kNote256Named{"1/256", "256th"};
inline constexpr Caption kNote512{"1/512"};

// The note families, as their picture buttons say.
inline constexpr std::array<std::string_view, 3> kFamilyNames{"Normal", "Dotted", "Triplet"};
// What a reader hears after the caption of each family's note values: the pages paint
// the same captions, and show their family by its button and marker. Straight values
// need no word.
inline constexpr std::array<std::string_view, 3> kFamilyWords{"", "dotted", "triplet"};

// The pre-delay modes, in their order, as their captions say.
inline constexpr std::array<std::string_view, 6> kPreDelayModeNames{
    "Very Fast", "Fast I", "Fast II", "Half", "Slow", "Very Slow"};

// The early reflections' captions, "DL1" to "DL6".
inline constexpr std::array<std::string_view, 6> kEarlyReflectionNames{"DL1", "DL2", "DL3",
                                                                       "DL4", "DL5", "DL6"};

// The note table's two columns on each page: the longer values and the shorter ones.
inline constexpr std::array<Caption, 5> kLongNoteCaptions{kNote1, kNote2, kNote4, kNote8,
                                                          kNote256Named};
inline constexpr std::array<Caption, 5> kShortNoteCaptions{kNote16, kNote32, kNote64, kNote128,
                                                           kNote512};

// The lists one after the other.
template<class T, std::size_t... N>
constexpr std::array<T, (N + ...)> joined(const std::array<T, N> &...lists)
{
    std::array<T, (N + ...)> all{};
    auto at = all.begin();
    ((at = std::copy(lists.begin(), lists.end(), at)), ...);
    return all;
}

// A column of values: each label in its section, with its own words and the unit, and
// the words heard after them.
template<std::size_t N, class Words>
constexpr std::array<ValueCaption, N>
column(const std::array<Names, N> &labels, std::string_view section,
       const std::array<Words, N> &words, std::string_view unit, std::string_view after = {})
{
    std::array<ValueCaption, N> captions{};
    for (std::size_t i = 0; i < N; ++i)
        captions[i] = {labels[i], section, Caption{words[i]}, unit, after};
    return captions;
}

// clang-format off
inline constexpr auto kLongNoteLabels = std::to_array<std::array<Names, 5>>({
    {"Redonda_MS_", "Blanca_MS_", "Negra_MS_", "Corchea_MS_", "Extra1_MS_"},
    {"Redonda_MS_D", "Blanca_MS_D", "Negra_MS_D", "Corchea_MS_D", "Extra1_MS_D"},
    {"Redonda_MS_T", "Blanca_MS_T", "Negra_MS_T", "Corchea_MS_T", "Extra1_MS_T"},
});
inline constexpr auto kShortNoteLabels = std::to_array<std::array<Names, 5>>({
    {"SemiCor_MS_", "Fusa_MS_", "SemiFusa_MS_", "Garra_MS_", "Extra2_MS_"},
    {"SemiCor_MS_D", "Fusa_MS_D", "SemiFusa_MS_D", "Garra_MS_D", "Extra2_MS_D"},
    {"SemiCor_MS_T", "Fusa_MS_T", "SemiFusa_MS_T", "Garra_MS_T", "Extra2_MS_T"},
});
// clang-format on
inline constexpr auto kPreDelayValues
    = std::to_array<Names>({"PreDelayVeryFast", "PreDelayFast1", "PreDelayFast2", "PreDelay_Half",
                            "PreDelay_Slow", "PreDelay_VerySlow"});
inline constexpr auto kEarlyValues = std::to_array<Names>(
    {"Rarly_DLY_1", "Rarly_DLY_2", "Rarly_DLY_3", "Rarly_DLY_4", "Rarly_DLY_5", "Rarly_DLY_6"});
inline constexpr auto kHarmonicValues
    = std::to_array<Names>({"Armonico1", "Armonico2", "Armonico3", "Armonico4"});

// The values whose captions follow no list: the compressor and the reverb rows.
// clang-format off
inline constexpr auto kRowCaptions = std::to_array<ValueCaption>({
    {"Ataque1", kAttack, kNote256, kMilliseconds},
    {"Ataque2", kAttack, kNote128, kMilliseconds},
    {"Ataque3", kAttack, kNote64, kMilliseconds},
    {"Ataque4", kAttack, kNote32, kMilliseconds},
    {"Release1", kRelease, kNote128, kMilliseconds},
    {"Release2", kRelease, kNote64, kMilliseconds},
    {"Release3", kRelease, kNote16, kMilliseconds},
    // The sum 1/16 + 1/64 + 1/128, which the page's hint spells out.
    {"Release4", kRelease, {"Long"}, kMilliseconds},
    // The hold rows show different notes in different families: they carry neutral names.
    {"Hold1", {}, {"Hold 1"}, kMilliseconds},
    {"Hold2", {}, {"Hold 2"}, kMilliseconds},
    {"Hold3", {}, {"Hold 3"}, kMilliseconds},
    {"Hold4", {}, {"Hold 4"}, kMilliseconds},
    {"Redonda_Reverb_1", kReverbDecay, kNote1, kMilliseconds},
    {"Blanca_Reverb_1", kReverbDecay, kNote2, kMilliseconds},
    {"Negra_Reverb_1", kReverbDecay, kNote4, kMilliseconds},
    {"Corchea_Reverb_1", kReverbDecay, kNote8, kMilliseconds},
    {"VeryLongReverb_1", kReverbDecay, {"4 \xc3\x97 1/1", "Very long"}, kMilliseconds},
    {"Cuadrada_Reverb_1", kReverbDecay, {"2 \xc3\x97 1/1", "Long"}, kMilliseconds},
    {"Sala_Reverb_2", kReverbDecay, {"Room 2"}, kMilliseconds},
    {"Sala_Reverb_1", kReverbDecay, {"Room 1"}, kMilliseconds},
});
// clang-format on

// Every value label of the window with what names it: the note table's pages, column
// by column, each value with its family, then the sections.
inline constexpr auto kValueCaptions = [] {
    constexpr auto notes = [](std::size_t page) {
        const std::string_view family = kFamilyWords[page];
        return joined(
            column(kLongNoteLabels[page], {}, kLongNoteCaptions, kMilliseconds, family),
            column(kShortNoteLabels[page], {}, kShortNoteCaptions, kMilliseconds, family));
    };
    return joined(notes(0), notes(1), notes(2), kRowCaptions,
                  column(kPreDelayValues, kPreDelay, kPreDelayModeNames, kMilliseconds),
                  column(kEarlyValues, kEarlyReflections, kEarlyReflectionNames, kMilliseconds),
                  column(kHarmonicValues, choice_captions::kHarmonics,
                         choice_captions::kHarmonicOrdinals, choice_captions::kHertz));
}();

// What names the value label `label`; a name without a caption fails the build.
consteval const ValueCaption &captionOf(std::string_view label)
{
    for (const ValueCaption &c : kValueCaptions)
        if (c.label == label)
            return c;
    throw "no caption names this value label";
}

} // namespace principal_captions
