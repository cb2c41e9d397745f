#pragma once

#include "core/note_types.h"
#include "core/octaves.h"
#include "panels/choice_captions.h"
#include "panels/choice_rows.h"
#include "platform/control_row.h"

#include <array>
#include <string_view>

// The harmonics panel's controls as laid out, in creation order, in the panel's
// coordinates. The background carries every legend of the panel, the captions of
// the four harmonics that the main window shows over it included.
namespace harmonics_layout {

using ostrik::core::Note;
using ostrik::core::OctaveNumbering;
using H = ChoiceHandler;

inline constexpr ChoiceRows kBoxes{"Canvas1"};

// clang-format off
inline constexpr auto kLaidOut = std::to_array<ostrik::ControlRow>({
    {.name = "Canvas1", .kind = ostrik::ControlKind::Canvas, .width = 598, .height = 309,
     .picture = ostrik::PictureId::Harmonics_},
    {.name = "Armonico_Resultado_1", .kind = ostrik::ControlKind::Label, .parent = "Canvas1",
     .left = 389, .top = 184, .width = 28, .height = 20, .text = "-",
     .font = {.size = 11, .bold = true}, .textColour = ostrik::rgb(0x000000),
     .align = ostrik::Align::Center,
     .events = {ostrik::Event::MouseMove, ostrik::Event::MouseExit}, .handler = {H::Readout},
     .speech = {.as = ostrik::Spoken::Value, .caption = {choice_captions::kNote}}},
    kBoxes.note("Check_NOTA_A_Armo", 46, 100, 1, Note::A),
    kBoxes.octave("Check_Octave_5_Armo", 207, 247, 2, 5),
    kBoxes.note("Check_NOTA_AS_Armo", 116, 99, 3, Note::ASharp),
    kBoxes.note("Check_NOTA_B_Armo", 46, 129, 4, Note::B),
    kBoxes.note("Check_NOTA_C_Armo", 46, 158, 5, Note::C),
    kBoxes.note("Check_NOTA_CS_Armo", 116, 128, 6, Note::CSharp),
    kBoxes.note("Check_NOTA_D_Armo", 46, 184, 7, Note::D),
    kBoxes.note("Check_NOTA_DS_Armo", 116, 157, 8, Note::DSharp),
    kBoxes.note("Check_NOTA_E_Armo", 46, 211, 9, Note::E),
    kBoxes.note("Check_NOTA_F_Armo", 46, 236, 10, Note::F),
    kBoxes.note("Check_NOTA_FS_Armo", 116, 186, 11, Note::FSharp),
    kBoxes.note("Check_NOTA_G_Armo", 46, 262, 12, Note::G),
    kBoxes.note("Check_NOTA_GS_Armo", 116, 212, 13, Note::GSharp),
    kBoxes.octave("Check_Octave_0_Armo", 207, 113, 14, 0),
    kBoxes.octave("Check_Octave_1_Armo", 207, 140, 15, 1),
    kBoxes.octave("Check_Octave_2_Armo", 207, 166, 16, 2),
    kBoxes.octave("Check_Octave_3_Armo", 207, 193, 17, 3),
    kBoxes.octave("Check_Octave_4_Armo", 207, 220, 18, 4),
    kBoxes.numbering("Radio_Sistema_2_Armo", 117, 268, 19, OctaveNumbering::Second),
    kBoxes.numbering("Radio_Sistema_1_Armo", 117, 249, 20, OctaveNumbering::First),
});

// As the eye reads the panel: the notes' two columns, the numberings below them, the
// octaves, then the note's name beside the harmonics.
inline constexpr auto kReadingOrder = std::to_array<std::string_view>({
    "Check_NOTA_A_Armo", "Check_NOTA_B_Armo", "Check_NOTA_C_Armo", "Check_NOTA_D_Armo",
    "Check_NOTA_E_Armo", "Check_NOTA_F_Armo", "Check_NOTA_G_Armo", "Check_NOTA_AS_Armo",
    "Check_NOTA_CS_Armo", "Check_NOTA_DS_Armo", "Check_NOTA_FS_Armo", "Check_NOTA_GS_Armo",
    "Radio_Sistema_1_Armo", "Radio_Sistema_2_Armo", "Check_Octave_0_Armo", "Check_Octave_1_Armo",
    "Check_Octave_2_Armo", "Check_Octave_3_Armo", "Check_Octave_4_Armo", "Check_Octave_5_Armo",
    "Armonico_Resultado_1"});
// clang-format on

inline constexpr auto kControls = ostrik::withReadingOrder(kLaidOut, kReadingOrder);
inline constexpr auto kTable = ostrik::resolve(kControls);

} // namespace harmonics_layout
