#pragma once

#include "core/note_types.h"
#include "core/octaves.h"
#include "panels/choice_captions.h"
#include "panels/choice_rows.h"
#include "platform/control_row.h"
#include "widgets/value_label_row.h"

#include <array>
#include <string_view>

// The frequency panel's controls as laid out, in creation order, in the panel's
// coordinates. The background carries the legend of every box; it is wider and
// lower than the panel, which shows only what lies inside its own bounds.
namespace frequencies_layout {

using ostrik::core::Note;
using ostrik::core::OctaveNumbering;
using H = ChoiceHandler;

inline constexpr ChoiceRows kBoxes{"Frecuencias_EQ"};

// clang-format off
inline constexpr auto kLaidOut = std::to_array<ostrik::ControlRow>({
    {.name = "Frecuencias_EQ", .kind = ostrik::ControlKind::Canvas, .width = 607, .height = 308,
     .picture = ostrik::PictureId::Frecuencias},
    kBoxes.note("Check_NOTA_A", 82, 100, 11, Note::A),
    kBoxes.note("Check_NOTA_AS", 172, 122, 12, Note::ASharp),
    kBoxes.note("Check_NOTA_B", 82, 129, 13, Note::B),
    kBoxes.note("Check_NOTA_C", 82, 158, 17, Note::C),
    kBoxes.note("Check_NOTA_CS", 172, 151, 18, Note::CSharp),
    kBoxes.note("Check_NOTA_D", 82, 184, 21, Note::D),
    kBoxes.note("Check_NOTA_DS", 172, 180, 23, Note::DSharp),
    kBoxes.note("Check_NOTA_E", 82, 211, 25, Note::E),
    kBoxes.note("Check_NOTA_F", 82, 236, 27, Note::F),
    kBoxes.note("Check_NOTA_FS", 172, 209, 29, Note::FSharp),
    kBoxes.note("Check_NOTA_G", 82, 262, 31, Note::G),
    kBoxes.note("Check_NOTA_GS", 172, 235, 33, Note::GSharp),
    kBoxes.octave("Check_Octave_0", 351, 110, 42, 0),
    kBoxes.octave("Check_Octave_1", 351, 137, 43, 1),
    kBoxes.octave("Check_Octave_2", 351, 163, 44, 2),
    kBoxes.octave("Check_Octave_3", 351, 190, 45, 3),
    kBoxes.octave("Check_Octave_4", 471, 100, 46, 4),
    kBoxes.octave("Check_Octave_5", 471, 128, 47, 5),
    kBoxes.octave("Check_Octave_6", 471, 155, 48, 6),
    kBoxes.octave("Check_Octave_7", 471, 183, 49, 7),
    kBoxes.octave("Check_Octave_8", 471, 210, 50, 8),
    kBoxes.numbering("Radio_Sistema_1", 269, 252, 61, OctaveNumbering::First),
    kBoxes.numbering("Radio_Sistema_2", 269, 271, 62, OctaveNumbering::Second),
    // The panel's value label; its help text is its own tooltip.
    {.name = "FRECUENCIA_NOTA", .kind = ostrik::ControlKind::Label, .parent = "Frecuencias_EQ",
     .left = 412, .top = 257, .width = 117, .height = 20, .text = "FREQ",
     .tooltip = ostrik::kCopyHint, .font = {.size = 20, .bold = true},
     .textColour = ostrik::rgb(0xFF9200), .align = ostrik::Align::Right, .tabIndex = 60,
     .events = {ostrik::Event::MouseDown, ostrik::Event::MouseMove, ostrik::Event::MouseExit,
                ostrik::Event::MouseEnter},
     .handler = {H::Readout, ostrik::ValueLabelVariant::OwnTooltip},
     .speech = {.as = ostrik::Spoken::Value, .caption = {choice_captions::kFrequency},
                .unit = choice_captions::kHertz, .description = ostrik::kCopyHint}},
});

// As the eye reads the panel: the notes' two columns, the numberings below them, the
// octaves' two columns, then the frequency.
inline constexpr auto kReadingOrder = std::to_array<std::string_view>({
    "Check_NOTA_A", "Check_NOTA_B", "Check_NOTA_C", "Check_NOTA_D", "Check_NOTA_E", "Check_NOTA_F",
    "Check_NOTA_G", "Check_NOTA_AS", "Check_NOTA_CS", "Check_NOTA_DS", "Check_NOTA_FS",
    "Check_NOTA_GS", "Radio_Sistema_1", "Radio_Sistema_2", "Check_Octave_0", "Check_Octave_1",
    "Check_Octave_2", "Check_Octave_3", "Check_Octave_4", "Check_Octave_5", "Check_Octave_6",
    "Check_Octave_7", "Check_Octave_8", "FRECUENCIA_NOTA"});
// clang-format on

inline constexpr auto kControls = ostrik::withReadingOrder(kLaidOut, kReadingOrder);
inline constexpr auto kTable = ostrik::resolve(kControls);

} // namespace frequencies_layout
