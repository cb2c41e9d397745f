#pragma once

#include "main_window/principal.h"
#include "platform/control_row.h"

#include <array>
#include <string_view>
#include <type_traits>

// The orders in which the main window binds the events of a control. The order
// is that of the window's handlers, so it is kept exactly although each event
// has one handler.
namespace principal_bindings {
using enum ostrik::Event;
inline constexpr ostrik::EventList kHoverFirst{MouseMove, MouseExit, MouseEnter, MouseDown};
inline constexpr ostrik::EventList kHoverFirstThenUp{MouseMove, MouseExit, MouseEnter, MouseDown,
                                                     MouseUp};
inline constexpr ostrik::EventList kPressFirst{MouseDown, MouseMove, MouseEnter, MouseExit};
inline constexpr ostrik::EventList kPressFirstExitFirst{MouseDown, MouseMove, MouseExit,
                                                        MouseEnter};
inline constexpr ostrik::EventList kPressMoveExit{MouseDown, MouseMove, MouseExit};
inline constexpr ostrik::EventList kMovePressExit{MouseMove, MouseDown, MouseExit};
inline constexpr ostrik::EventList kPressMove{MouseDown, MouseMove};
inline constexpr ostrik::EventList kFamilyButton{MouseMove, MouseExit, MouseDown, MouseUp};
inline constexpr ostrik::EventList kMoveOnly{MouseMove};
inline constexpr ostrik::EventList kPressOnly{MouseDown};
inline constexpr ostrik::EventList kPressedThenMove{Pressed, MouseMove};
inline constexpr ostrik::EventList kMoveThenPressed{MouseMove, Pressed};
inline constexpr ostrik::EventList kPressedOnly{Pressed};
} // namespace principal_bindings

// clang-format off
inline constexpr std::array<ostrik::ControlRow, 134> kPrincipalControls = {{
    // Tab panel, compressor page and the first part of the reverb page
    {.name = "COMPTAB", .kind = ostrik::ControlKind::TabPanel, .left = 20, .top = 427, .width = 620,
     .height = 333, .text = "Compressor\nReverb\nFrequencies\nHarmonics", .tabIndex = 34,
     .transparent = true},
    {.name = "FondoCOMP1", .kind = ostrik::ControlKind::Container, .parent = "COMPTAB", .page = 1,
     .left = 130, .top = 456, .width = 427, .height = 299, .tabIndex = 28, .transparent = true,
     .container = &FondoCOMP::create},
    {.name = "Ataque1", .kind = ostrik::ControlKind::Label, .parent = "COMPTAB", .page = 1,
     .left = 208, .top = 521, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x0125BF, .align = ostrik::Align::Right,
     .tabIndex = 10, .tabStop = false, .events = principal_bindings::kHoverFirst,
     .handler = ValueLabel},
    {.name = "Ataque2", .kind = ostrik::ControlKind::Label, .parent = "COMPTAB", .page = 1,
     .left = 208, .top = 553, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x0124B5, .align = ostrik::Align::Right,
     .tabIndex = 11, .tabStop = false, .events = principal_bindings::kHoverFirst,
     .handler = ValueLabel},
    {.name = "Ataque3", .kind = ostrik::ControlKind::Label, .parent = "COMPTAB", .page = 1,
     .left = 208, .top = 585, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x0124B5, .align = ostrik::Align::Right,
     .tabIndex = 12, .tabStop = false, .events = principal_bindings::kHoverFirst,
     .handler = ValueLabel},
    {.name = "Ataque4", .kind = ostrik::ControlKind::Label, .parent = "COMPTAB", .page = 1,
     .left = 208, .top = 617, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x0124B5, .align = ostrik::Align::Right,
     .tabIndex = 13, .tabStop = false, .events = principal_bindings::kHoverFirst,
     .handler = ValueLabel},
    {.name = "Release1", .kind = ostrik::ControlKind::Label, .parent = "COMPTAB", .page = 1,
     .left = 423, .top = 521, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x0124B5, .align = ostrik::Align::Right,
     .tabIndex = 14, .tabStop = false, .events = principal_bindings::kHoverFirst,
     .handler = ValueLabel},
    {.name = "Release2", .kind = ostrik::ControlKind::Label, .parent = "COMPTAB", .page = 1,
     .left = 423, .top = 553, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x0124B5, .align = ostrik::Align::Right,
     .tabIndex = 15, .tabStop = false, .events = principal_bindings::kHoverFirst,
     .handler = ValueLabel},
    {.name = "Release3", .kind = ostrik::ControlKind::Label, .parent = "COMPTAB", .page = 1,
     .left = 423, .top = 585, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x0124B5, .align = ostrik::Align::Right,
     .tabIndex = 16, .tabStop = false, .events = principal_bindings::kHoverFirst,
     .handler = ValueLabel},
    {.name = "Release4", .kind = ostrik::ControlKind::Label, .parent = "COMPTAB", .page = 1,
     .left = 423, .top = 617, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x0124B5, .align = ostrik::Align::Right,
     .tabIndex = 17, .tabStop = false, .events = principal_bindings::kHoverFirst,
     .handler = ValueLabel},
    {.name = "Separator5", .kind = ostrik::ControlKind::Separator, .parent = "COMPTAB", .page = 1,
     .left = 40, .top = 643, .width = 578, .height = 20, .tabIndex = 18, .enabled = false},
    {.name = "Hold1", .kind = ostrik::ControlKind::Label, .parent = "COMPTAB", .page = 1,
     .left = 208, .top = 697, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x0124B5, .align = ostrik::Align::Right,
     .tabIndex = 24, .tabStop = false, .events = principal_bindings::kHoverFirst,
     .handler = ValueLabel},
    {.name = "Hold2", .kind = ostrik::ControlKind::Label, .parent = "COMPTAB", .page = 1,
     .left = 208, .top = 729, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x0124B5, .align = ostrik::Align::Right,
     .tabIndex = 25, .tabStop = false, .events = principal_bindings::kHoverFirst,
     .handler = ValueLabel},
    {.name = "Hold3", .kind = ostrik::ControlKind::Label, .parent = "COMPTAB", .page = 1,
     .left = 423, .top = 697, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x0124B5, .align = ostrik::Align::Right,
     .tabIndex = 26, .tabStop = false, .events = principal_bindings::kHoverFirst,
     .handler = ValueLabel},
    {.name = "Hold4", .kind = ostrik::ControlKind::Label, .parent = "COMPTAB", .page = 1,
     .left = 423, .top = 729, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x0124B5, .align = ostrik::Align::Right,
     .tabIndex = 27, .tabStop = false, .events = principal_bindings::kHoverFirst,
     .handler = ValueLabel},
    {.name = "FondoReverb_A", .kind = ostrik::ControlKind::Canvas, .parent = "COMPTAB", .page = 2,
     .left = 30, .top = 455, .width = 600, .height = 298,
     .picture = ostrik::PictureId::FondoReverb1, .tabIndex = 12, .transparent = true},
    {.name = "Redonda_Reverb_1", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 143, .top = 498, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Right,
     .tabIndex = 0, .events = principal_bindings::kPressFirst, .handler = ValueLabel},
    {.name = "Corchea_Reverb_1", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 143, .top = 594, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Right,
     .tabIndex = 1, .events = principal_bindings::kPressFirst, .handler = ValueLabel},
    {.name = "Negra_Reverb_1", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 143, .top = 562, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Right,
     .tabIndex = 2, .events = principal_bindings::kPressFirst, .handler = ValueLabel},
    {.name = "Blanca_Reverb_1", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 143, .top = 530, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Right,
     .tabIndex = 3, .events = principal_bindings::kPressFirst, .handler = ValueLabel},
    {.name = "PreDelayFast2", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 24, .top = 724, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Right,
     .tabIndex = 7, .events = principal_bindings::kPressFirst, .handler = ValueLabel},
    {.name = "PreDelayVeryFast", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 24, .top = 680, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Right,
     .tabIndex = 9, .events = principal_bindings::kPressFirst, .handler = ValueLabel},
    {.name = "PreDelayFast1", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 24, .top = 701, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Right,
     .tabIndex = 10, .events = principal_bindings::kPressFirst, .handler = ValueLabel},
    {.name = "CheckVeryFast", .kind = ostrik::ControlKind::Canvas, .parent = "FondoReverb_A",
     .page = 2, .left = 132, .top = 681, .width = 16, .height = 17,
     .picture = ostrik::PictureId::CheckOFF, .tabIndex = 11, .transparent = true,
     .events = principal_bindings::kPressMove, .handler = PreDelayMode, .arg = 1},
    {.name = "PreDelay_VeryFast_Label", .kind = ostrik::ControlKind::Label,
     .parent = "FondoReverb_A", .page = 2, .left = 155, .top = 679, .width = 69, .height = 20,
     .text = "Very Fast", .textColour = 0x000000, .align = ostrik::Align::Default, .tabIndex = 12,
     .events = principal_bindings::kPressMove, .handler = PreDelayMode, .arg = 1},
    {.name = "CheckVeryFast2", .kind = ostrik::ControlKind::Canvas, .parent = "FondoReverb_A",
     .page = 2, .left = 132, .top = 703, .width = 16, .height = 17,
     .picture = ostrik::PictureId::CheckOFF, .tabIndex = 13, .transparent = true,
     .events = principal_bindings::kPressMove, .handler = PreDelayMode, .arg = 2},
    {.name = "PreDelay_Fast_I", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 155, .top = 700, .width = 69, .height = 20, .text = "Fast I",
     .textColour = 0x000000, .align = ostrik::Align::Default, .tabIndex = 14,
     .events = principal_bindings::kPressMove, .handler = PreDelayMode, .arg = 2},
    {.name = "CheckVeryFast3", .kind = ostrik::ControlKind::Canvas, .parent = "FondoReverb_A",
     .page = 2, .left = 132, .top = 726, .width = 16, .height = 17,
     .picture = ostrik::PictureId::CheckOFF, .tabIndex = 15, .transparent = true,
     .events = principal_bindings::kPressMove, .handler = PreDelayMode, .arg = 3},
    {.name = "PreDelay_Fast_II", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 155, .top = 723, .width = 69, .height = 20, .text = "Fast II",
     .textColour = 0x000000, .align = ostrik::Align::Default, .tabIndex = 16,
     .events = principal_bindings::kPressMove, .handler = PreDelayMode, .arg = 3},
    {.name = "Cuadrada_Reverb_1", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 437, .top = 530, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Right,
     .tabIndex = 17, .events = principal_bindings::kPressFirst, .handler = ValueLabel},

    // Rest of the reverb page, the frequency and harmonics pages
    {.name = "VeryLongReverb_1", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 437, .top = 498, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Right,
     .tabIndex = 18, .events = principal_bindings::kPressFirst, .handler = ValueLabel},
    {.name = "Sala_Reverb_2", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 437, .top = 562, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Right,
     .tabIndex = 19, .events = principal_bindings::kPressFirst, .handler = ValueLabel},
    {.name = "Sala_Reverb_1", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 437, .top = 594, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Right,
     .tabIndex = 20, .events = principal_bindings::kPressFirst, .handler = ValueLabel},
    {.name = "PreDelay_Half_Label", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 266, .top = 679, .width = 64, .height = 20, .text = "Half",
     .textColour = 0x000000, .align = ostrik::Align::Right, .tabIndex = 21,
     .events = principal_bindings::kPressMove, .handler = PreDelayMode, .arg = 4},
    {.name = "Check_Half", .kind = ostrik::ControlKind::Canvas, .parent = "FondoReverb_A",
     .page = 2, .left = 341, .top = 681, .width = 16, .height = 17,
     .picture = ostrik::PictureId::CheckOFF, .tabIndex = 22, .transparent = true,
     .events = principal_bindings::kPressMove, .handler = PreDelayMode, .arg = 4},
    {.name = "PreDelay_Half", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 369, .top = 680, .width = 63, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Left,
     .tabIndex = 23, .events = principal_bindings::kPressFirst, .handler = ValueLabel},
    {.name = "PreDelay_Slow_Label", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 266, .top = 701, .width = 64, .height = 20, .text = "Slow",
     .textColour = 0x000000, .align = ostrik::Align::Right, .tabIndex = 24,
     .events = principal_bindings::kPressMove, .handler = PreDelayMode, .arg = 5},
    {.name = "Check_Slow", .kind = ostrik::ControlKind::Canvas, .parent = "FondoReverb_A",
     .page = 2, .left = 341, .top = 703, .width = 16, .height = 17,
     .picture = ostrik::PictureId::CheckOFF, .tabIndex = 25, .transparent = true,
     .events = principal_bindings::kPressMove, .handler = PreDelayMode, .arg = 5},
    {.name = "PreDelay_Slow", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 369, .top = 701, .width = 63, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Left,
     .tabIndex = 26, .events = principal_bindings::kPressFirst, .handler = ValueLabel},
    {.name = "PreDelay_VeySlow_Label1", .kind = ostrik::ControlKind::Label,
     .parent = "FondoReverb_A", .page = 2, .left = 266, .top = 723, .width = 64, .height = 20,
     .text = "Very Slow", .textColour = 0x000000, .align = ostrik::Align::Right, .tabIndex = 27,
     .events = principal_bindings::kPressMove, .handler = PreDelayMode, .arg = 6},
    {.name = "Check_VerySlow", .kind = ostrik::ControlKind::Canvas, .parent = "FondoReverb_A",
     .page = 2, .left = 341, .top = 724, .width = 16, .height = 17,
     .picture = ostrik::PictureId::CheckOFF, .tabIndex = 28, .transparent = true,
     .events = principal_bindings::kPressMove, .handler = PreDelayMode, .arg = 6},
    {.name = "PreDelay_VerySlow", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 369, .top = 724, .width = 63, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Left,
     .tabIndex = 29, .events = principal_bindings::kPressFirst, .handler = ValueLabel},
    {.name = "Etriqueta_PreDelay1", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 29, .top = 660, .width = 100, .height = 20, .text = "Pre-Delay",
     .font = {.bold = true}, .textColour = 0x929292, .align = ostrik::Align::Right, .tabIndex = 30},
    {.name = "Etriqueta_PreDelay2", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 360, .top = 660, .width = 100, .height = 20, .text = "Pre-Delay",
     .font = {.bold = true}, .textColour = 0x929292, .align = ostrik::Align::Left, .tabIndex = 31},
    {.name = "Rarly_DLY_2", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 481, .top = 702, .width = 42, .height = 20, .text = "0",
     .font = {.size = 12, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Right,
     .tabIndex = 33, .events = principal_bindings::kPressFirst, .handler = ValueLabel},
    {.name = "Rarly_DLY_1", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 481, .top = 682, .width = 42, .height = 20, .text = "0",
     .font = {.size = 12, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Right,
     .tabIndex = 34, .events = principal_bindings::kPressFirst, .handler = ValueLabel},
    {.name = "Rarly_DLY_3", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 481, .top = 722, .width = 42, .height = 20, .text = "0",
     .font = {.size = 12, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Right,
     .tabIndex = 35, .events = principal_bindings::kPressFirst, .handler = ValueLabel},
    {.name = "Rarly_DLY_4", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 557, .top = 682, .width = 49, .height = 20, .text = "0",
     .font = {.size = 12, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Right,
     .tabIndex = 36, .events = principal_bindings::kPressFirst, .handler = ValueLabel},
    {.name = "Rarly_DLY_5", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 557, .top = 702, .width = 49, .height = 20, .text = "0",
     .font = {.size = 12, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Right,
     .tabIndex = 37, .events = principal_bindings::kPressFirst, .handler = ValueLabel},
    {.name = "Rarly_DLY_6", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 557, .top = 722, .width = 49, .height = 20, .text = "0",
     .font = {.size = 12, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Right,
     .tabIndex = 38, .events = principal_bindings::kPressFirst, .handler = ValueLabel},
    {.name = "Label_EARLY_1", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 450, .top = 683, .width = 26, .height = 20, .text = "DL1",
     .textColour = 0x000000, .align = ostrik::Align::Default, .tabIndex = 39},
    {.name = "Label_EARLY_2", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 450, .top = 703, .width = 26, .height = 20, .text = "DL2",
     .textColour = 0x000000, .align = ostrik::Align::Default, .tabIndex = 40},
    {.name = "Label_EARLY_3", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 450, .top = 723, .width = 26, .height = 20, .text = "DL3",
     .textColour = 0x000000, .align = ostrik::Align::Default, .tabIndex = 41},
    {.name = "Label_EARLY_4", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 535, .top = 683, .width = 26, .height = 20, .text = "DL4",
     .textColour = 0x000000, .align = ostrik::Align::Default, .tabIndex = 42},
    {.name = "Label_EARLY_5", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 535, .top = 703, .width = 26, .height = 20, .text = "DL5",
     .textColour = 0x000000, .align = ostrik::Align::Default, .tabIndex = 43},
    {.name = "Label_EARLY_6", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 535, .top = 723, .width = 26, .height = 20, .text = "DL6",
     .textColour = 0x000000, .align = ostrik::Align::Default, .tabIndex = 44},
    {.name = "Frequencies1", .kind = ostrik::ControlKind::Container, .parent = "COMPTAB", .page = 3,
     .left = 31, .top = 451, .width = 598, .height = 309, .tabIndex = 0, .transparent = true,
     .container = &Frequencies::create},
    {.name = "Harmonics1", .kind = ostrik::ControlKind::Container, .parent = "COMPTAB", .page = 4,
     .left = 31, .top = 451, .width = 598, .height = 309, .tabIndex = 0, .transparent = true,
     .container = &Harmonics::create},
    {.name = "Armonico4", .kind = ostrik::ControlKind::Label, .parent = "COMPTAB", .page = 4,
     .left = 511, .top = 583, .width = 69, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Right,
     .tabIndex = 1, .events = principal_bindings::kHoverFirst, .handler = HarmonicLabel},
    {.name = "Armonico3", .kind = ostrik::ControlKind::Label, .parent = "COMPTAB", .page = 4,
     .left = 511, .top = 547, .width = 69, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Right,
     .tabIndex = 2, .events = principal_bindings::kHoverFirst, .handler = HarmonicLabel},

    // Last harmonic labels, the note-family selector and the note-duration pages
    {.name = "Armonico2", .kind = ostrik::ControlKind::Label, .parent = "COMPTAB", .page = 4,
     .left = 388, .top = 583, .width = 69, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Right,
     .tabIndex = 3, .events = principal_bindings::kHoverFirst, .handler = HarmonicLabel},
    {.name = "Armonico1", .kind = ostrik::ControlKind::Label, .parent = "COMPTAB", .page = 4,
     .left = 388, .top = 547, .width = 69, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0xFF9200, .align = ostrik::Align::Right,
     .tabIndex = 4, .events = principal_bindings::kHoverFirstThenUp, .handler = HarmonicLabel},
    {.name = "FONDO", .kind = ostrik::ControlKind::Canvas, .left = 822, .top = 214, .width = 660,
     .height = 800, .picture = ostrik::PictureId::FONDO, .tabIndex = 54, .tabStop = false,
     .enabled = false, .transparent = true},
    {.name = "AAFondoTABNORMALES", .kind = ostrik::ControlKind::Canvas, .left = 22, .top = 143,
     .width = 620, .height = 253, .picture = ostrik::PictureId::FondoTAB01, .tabIndex = 35,
     .transparent = true},
    {.name = "BTNTRIPLET", .kind = ostrik::ControlKind::Canvas, .parent = "AAFondoTABNORMALES",
     .left = 407, .top = 139, .width = 120, .height = 31,
     .picture = ostrik::PictureId::BTNTRIPLETSOFT, .tabIndex = 2, .transparent = true,
     .events = principal_bindings::kFamilyButton, .handler = FamilyButton, .arg = 3},
    {.name = "BTNDOTTED", .kind = ostrik::ControlKind::Canvas, .parent = "AAFondoTABNORMALES",
     .left = 275, .top = 139, .width = 120, .height = 31,
     .picture = ostrik::PictureId::BTNDottedSOFT, .tabIndex = 1, .transparent = true,
     .events = principal_bindings::kFamilyButton, .handler = FamilyButton, .arg = 2},
    {.name = "BTNNORMAL", .kind = ostrik::ControlKind::Canvas, .parent = "AAFondoTABNORMALES",
     .left = 134, .top = 139, .width = 120, .height = 31,
     .picture = ostrik::PictureId::BTN_NORMAL_SOFT, .tabIndex = 0, .transparent = true,
     .events = principal_bindings::kFamilyButton, .handler = FamilyButton, .arg = 1},
    {.name = "PanelNotas", .kind = ostrik::ControlKind::PagePanel, .left = 22, .top = 164,
     .width = 618, .height = 245, .tabIndex = 23, .tabStop = false, .transparent = true,
     .pageCount = 3, .events = principal_bindings::kMoveOnly, .handler = NotePages},
    {.name = "Redonda_MS_D", .kind = ostrik::ControlKind::Label, .parent = "PanelNotas", .page = 2,
     .left = 187, .top = 210, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Right,
     .tabIndex = 4, .events = principal_bindings::kPressFirst, .handler = ValueLabel},
    {.name = "Blanca_MS_D", .kind = ostrik::ControlKind::Label, .parent = "PanelNotas", .page = 2,
     .left = 187, .top = 242, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x0124B5, .align = ostrik::Align::Right,
     .tabIndex = 5, .events = principal_bindings::kPressFirstExitFirst, .handler = ValueLabel},
    {.name = "Redonda_MS_", .kind = ostrik::ControlKind::Label, .parent = "PanelNotas", .page = 1,
     .left = 187, .top = 210, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x0124B5, .align = ostrik::Align::Right,
     .tabIndex = 27, .events = principal_bindings::kPressFirst, .handler = ValueLabel},
    {.name = "Blanca_MS_", .kind = ostrik::ControlKind::Label, .parent = "PanelNotas", .page = 1,
     .left = 187, .top = 242, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x0124B5, .align = ostrik::Align::Right,
     .tabIndex = 26, .transparent = true, .events = principal_bindings::kPressFirstExitFirst,
     .handler = ValueLabel},
    {.name = "Negra_MS_", .kind = ostrik::ControlKind::Label, .parent = "PanelNotas", .page = 1,
     .left = 187, .top = 274, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x0124B5, .align = ostrik::Align::Right,
     .tabIndex = 28, .events = principal_bindings::kPressMoveExit, .handler = ValueLabel},
    {.name = "Corchea_MS_", .kind = ostrik::ControlKind::Label, .parent = "PanelNotas", .page = 1,
     .left = 187, .top = 306, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x0124B5, .align = ostrik::Align::Right,
     .tabIndex = 29, .events = principal_bindings::kMovePressExit, .handler = ValueLabel},
    {.name = "Extra1_MS_", .kind = ostrik::ControlKind::Label, .parent = "PanelNotas", .page = 1,
     .left = 198, .top = 353, .width = 89, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x0124B5, .align = ostrik::Align::Right,
     .tabIndex = 30, .events = principal_bindings::kPressMoveExit, .handler = ValueLabel},
    {.name = "Extra2_MS_", .kind = ostrik::ControlKind::Label, .parent = "PanelNotas", .page = 1,
     .left = 410, .top = 353, .width = 88, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x0124B5, .align = ostrik::Align::Right,
     .tabIndex = 0, .events = principal_bindings::kPressMoveExit, .handler = ValueLabel},
    {.name = "Fusa_MS_", .kind = ostrik::ControlKind::Label, .parent = "PanelNotas", .page = 1,
     .left = 398, .top = 241, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x0124B5, .align = ostrik::Align::Right,
     .tabIndex = 7, .events = principal_bindings::kPressMoveExit, .handler = ValueLabel},
    {.name = "Garra_MS_", .kind = ostrik::ControlKind::Label, .parent = "PanelNotas", .page = 1,
     .left = 398, .top = 306, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x0124B5, .align = ostrik::Align::Right,
     .tabIndex = 5, .events = principal_bindings::kPressMoveExit, .handler = ValueLabel},
    {.name = "SemiCor_MS_", .kind = ostrik::ControlKind::Label, .parent = "PanelNotas", .page = 1,
     .left = 398, .top = 210, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x0124B5, .align = ostrik::Align::Right,
     .tabIndex = 8, .events = principal_bindings::kPressMoveExit, .handler = ValueLabel},
    {.name = "SemiFusa_MS_", .kind = ostrik::ControlKind::Label, .parent = "PanelNotas", .page = 1,
     .left = 398, .top = 274, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x0124B5, .align = ostrik::Align::Right,
     .tabIndex = 6, .events = principal_bindings::kPressMoveExit, .handler = ValueLabel},
    {.name = "Negra_MS_D", .kind = ostrik::ControlKind::Label, .parent = "PanelNotas", .page = 2,
     .left = 187, .top = 274, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x0124B5, .align = ostrik::Align::Right,
     .tabIndex = 6, .events = principal_bindings::kPressFirstExitFirst, .handler = ValueLabel},
    {.name = "SemiCor_MS_D", .kind = ostrik::ControlKind::Label, .parent = "PanelNotas", .page = 2,
     .left = 398, .top = 210, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x0124B5, .align = ostrik::Align::Right,
     .tabIndex = 8, .events = principal_bindings::kPressFirstExitFirst, .handler = ValueLabel},
    {.name = "Fusa_MS_D", .kind = ostrik::ControlKind::Label, .parent = "PanelNotas", .page = 2,
     .left = 398, .top = 241, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x0124B5, .align = ostrik::Align::Right,
     .tabIndex = 9, .events = principal_bindings::kPressFirstExitFirst, .handler = ValueLabel},
    {.name = "SemiFusa_MS_D", .kind = ostrik::ControlKind::Label, .parent = "PanelNotas", .page = 2,
     .left = 398, .top = 274, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x0124B5, .align = ostrik::Align::Right,
     .tabIndex = 10, .events = principal_bindings::kPressFirstExitFirst, .handler = ValueLabel},
    {.name = "Garra_MS_D", .kind = ostrik::ControlKind::Label, .parent = "PanelNotas", .page = 2,
     .left = 398, .top = 306, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x0124B5, .align = ostrik::Align::Right,
     .tabIndex = 11, .events = principal_bindings::kPressFirstExitFirst, .handler = ValueLabel},
    {.name = "Corchea_MS_D", .kind = ostrik::ControlKind::Label, .parent = "PanelNotas", .page = 2,
     .left = 187, .top = 306, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x0124B5, .align = ostrik::Align::Right,
     .tabIndex = 7, .events = principal_bindings::kPressFirstExitFirst, .handler = ValueLabel},
    {.name = "Extra1_MS_D", .kind = ostrik::ControlKind::Label, .parent = "PanelNotas", .page = 2,
     .left = 187, .top = 353, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x0124B5, .align = ostrik::Align::Right,
     .tabIndex = 12, .events = principal_bindings::kPressFirstExitFirst, .handler = ValueLabel},
    {.name = "Extra2_MS_D", .kind = ostrik::ControlKind::Label, .parent = "PanelNotas", .page = 2,
     .left = 398, .top = 353, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x0124B5, .align = ostrik::Align::Right,
     .tabIndex = 13, .events = principal_bindings::kPressFirstExitFirst, .handler = ValueLabel},
    {.name = "Redonda_MS_T", .kind = ostrik::ControlKind::Label, .parent = "PanelNotas", .page = 3,
     .left = 187, .top = 210, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Right,
     .tabIndex = 0, .events = principal_bindings::kPressFirst, .handler = ValueLabel},
    {.name = "Blanca_MS_T", .kind = ostrik::ControlKind::Label, .parent = "PanelNotas", .page = 3,
     .left = 187, .top = 242, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Right,
     .tabIndex = 1, .events = principal_bindings::kPressFirst, .handler = ValueLabel},

    // Last triplet rows, header, button row, footer and the first parked controls
    {.name = "Negra_MS_T", .kind = ostrik::ControlKind::Label, .parent = "PanelNotas", .page = 3,
     .left = 187, .top = 274, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Right,
     .tabIndex = 2, .events = principal_bindings::kPressFirst, .handler = ValueLabel},
    {.name = "Corchea_MS_T", .kind = ostrik::ControlKind::Label, .parent = "PanelNotas", .page = 3,
     .left = 187, .top = 306, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Right,
     .tabIndex = 3, .events = principal_bindings::kPressFirst, .handler = ValueLabel},
    {.name = "SemiCor_MS_T", .kind = ostrik::ControlKind::Label, .parent = "PanelNotas", .page = 3,
     .left = 398, .top = 210, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Right,
     .tabIndex = 4, .events = principal_bindings::kPressFirst, .handler = ValueLabel},
    {.name = "Fusa_MS_T", .kind = ostrik::ControlKind::Label, .parent = "PanelNotas", .page = 3,
     .left = 398, .top = 241, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Right,
     .tabIndex = 5, .events = principal_bindings::kPressFirst, .handler = ValueLabel},
    {.name = "SemiFusa_MS_T", .kind = ostrik::ControlKind::Label, .parent = "PanelNotas", .page = 3,
     .left = 398, .top = 274, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Right,
     .tabIndex = 6, .events = principal_bindings::kPressFirst, .handler = ValueLabel},
    {.name = "Garra_MS_T", .kind = ostrik::ControlKind::Label, .parent = "PanelNotas", .page = 3,
     .left = 398, .top = 306, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Right,
     .tabIndex = 7, .events = principal_bindings::kPressFirst, .handler = ValueLabel},
    {.name = "Extra1_MS_T", .kind = ostrik::ControlKind::Label, .parent = "PanelNotas", .page = 3,
     .left = 187, .top = 353, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Right,
     .tabIndex = 8, .events = principal_bindings::kPressFirst, .handler = ValueLabel},
    {.name = "Extra2_MS_T", .kind = ostrik::ControlKind::Label, .parent = "PanelNotas", .page = 3,
     .left = 398, .top = 353, .width = 100, .height = 20, .text = "0",
     .font = {.size = 15, .bold = true}, .textColour = 0x021EAA, .align = ostrik::Align::Right,
     .tabIndex = 9, .events = principal_bindings::kPressFirst, .handler = ValueLabel},
    {.name = "Separator1", .kind = ostrik::ControlKind::Separator, .left = 20, .top = 90,
     .width = 618, .height = 20, .tabIndex = 9},
    {.name = "Rectangle1", .kind = ostrik::ControlKind::Rectangle, .left = 448, .top = 19,
     .width = 192, .height = 51, .borderColour = 0x1D82AF, .fillColour = 0xDFDFDF, .tabIndex = 28,
     .transparent = true},
    {.name = "YourTEMPO", .kind = ostrik::ControlKind::TextField, .parent = "Rectangle1",
     .left = 456, .top = 29, .width = 178, .height = 30, .hint = "Set Tempo",
     .tooltip = "here your TEMPO", .font = {.name = "STIXVariants Bold", .size = 20, .bold = true},
     .textColour = 0x000000, .fillColour = 0xFFFFFF, .align = ostrik::Align::Right, .tabIndex = 0,
     .maxTyped = 3},
    {.name = "Calcular", .kind = ostrik::ControlKind::PushButton, .left = 558, .top = 76,
     .width = 80, .height = 20, .text = "Calculate", .font = {.bold = true}, .tabIndex = 0,
     .isDefault = true, .events = principal_bindings::kPressedThenMove, .handler = Calculate},
    {.name = "Logo", .kind = ostrik::ControlKind::ImageViewer, .left = 20, .top = 7, .width = 75,
     .height = 75, .picture = ostrik::PictureId::Principal_60, .tabIndex = 6, .tabStop = false,
     .events = principal_bindings::kPressMoveExit, .handler = LogoLink},
    {.name = "ProgressWheel1", .kind = ostrik::ControlKind::ProgressWheel, .parent = "Logo",
     .left = 72, .top = 59, .width = 16, .height = 16, .tabIndex = 0},
    {.name = "Label1", .kind = ostrik::ControlKind::Label, .left = 98, .top = 7, .width = 148,
     .height = 25, .text = "Telvanor Audio", .font = {.size = 18, .bold = true},
     .textColour = 0x000000, .tabIndex = 19, .tabStop = false,
     .events = principal_bindings::kPressOnly, .handler = MakerLabel},
    {.name = "Label25", .kind = ostrik::ControlKind::Label, .left = 98, .top = 27, .width = 100,
     .height = 20, .text = "Ostrik", .font = {.size = 18}, .textColour = 0x000000, .tabIndex = 20,
     .tabStop = false, .events = principal_bindings::kPressOnly, .handler = ProductLabel},
    {.name = "Label24", .kind = ostrik::ControlKind::Label, .left = 20, .top = 76, .width = 143,
     .height = 20, .text = "telvanoraudio.com", .font = {.bold = true}, .textColour = 0x1D33FF,
     .tabIndex = 21, .tabStop = false, .events = principal_bindings::kPressOnly,
     .handler = SiteLabel},
    {.name = "Button1", .kind = ostrik::ControlKind::PushButton, .left = 466, .top = 76,
     .width = 80, .height = 20, .text = "About", .tabIndex = 22, .tabStop = false,
     .events = principal_bindings::kMoveThenPressed, .handler = OpenWindow, .arg = AboutWindow},
    {.name = "Version_TXT", .kind = ostrik::ControlKind::Label, .left = 582, .top = 772,
     .width = 58, .height = 20, .text = "v1.4", .textColour = 0xCBCBCB,
     .align = ostrik::Align::Right, .tabIndex = 26},
    {.name = "Label43", .kind = ostrik::ControlKind::Label, .left = 20, .top = 772, .width = 186,
     .height = 20, .text = "© 2026 Telvanor Audio", .textColour = 0xCBCBCB,
     .align = ostrik::Align::Left, .tabIndex = 27},
    {.name = "Salir", .kind = ostrik::ControlKind::PushButton, .left = 190, .top = 76, .width = 80,
     .height = 20, .text = "Quit", .tabIndex = 29, .events = principal_bindings::kPressedThenMove,
     .handler = QuitButton},
    {.name = "Separator6", .kind = ostrik::ControlKind::Separator, .left = 20, .top = 755,
     .width = 620, .height = 20, .tabIndex = 30, .enabled = false},
    {.name = "Button2", .kind = ostrik::ControlKind::PushButton, .left = 374, .top = 76,
     .width = 80, .height = 20, .text = "Youtube", .tabIndex = 31,
     .events = principal_bindings::kPressedThenMove, .handler = OpenWindow, .arg = YoutubeWindow},
    {.name = "Button3", .kind = ostrik::ControlKind::PushButton, .left = 282, .top = 76,
     .width = 80, .height = 20, .text = "My Site", .tabIndex = 32,
     .events = principal_bindings::kPressedThenMove, .handler = OpenWindow, .arg = SiteWindow},
    {.name = "Btn_Donate2", .kind = ostrik::ControlKind::PushButton, .left = 98, .top = 50,
     .width = 80, .height = 20, .text = "Donate", .tabIndex = 36,
     .events = principal_bindings::kPressedThenMove, .handler = OpenWindow, .arg = DonateWindow},
    {.name = "SUB1", .kind = ostrik::ControlKind::Separator, .left = 159, .top = 124, .width = 60,
     .height = 20, .tabIndex = 37},
    {.name = "Release4DVarTXT", .kind = ostrik::ControlKind::Label, .left = -217, .top = 389,
     .width = 100, .height = 20, .text = "0", .textColour = 0x000000, .tabIndex = 40,
     .visible = false},
    {.name = "Release4COPIA", .kind = ostrik::ControlKind::Label, .left = -217, .top = 408,
     .width = 100, .height = 20, .text = "0", .textColour = 0x000000, .tabIndex = 41,
     .visible = false},
    {.name = "SeparadorCOMP", .kind = ostrik::ControlKind::Separator, .left = 22, .top = 408,
     .width = 617, .height = 20, .tabIndex = 42},
    {.name = "SeparadorCOMP1", .kind = ostrik::ControlKind::Separator, .left = 20, .top = 104,
     .width = 617, .height = 20, .tabIndex = 43},

    // Family flags and markers, parked buttons and separators, the parked container
    {.name = "Release4TVarTXT", .kind = ostrik::ControlKind::Label, .left = -217, .top = 429,
     .width = 100, .height = 20, .text = "0", .textColour = 0x000000, .tabIndex = 44,
     .visible = false},
    {.name = "MousemoveTXT", .kind = ostrik::ControlKind::Label, .left = 107, .top = -73,
     .width = 100, .height = 20, .textColour = 0x000000, .tabIndex = 46},
    {.name = "BTN_Normal", .kind = ostrik::ControlKind::PushButton, .left = 705, .top = 94,
     .width = 80, .height = 20, .text = "Normal", .tabIndex = 47, .visible = false,
     .enabled = false, .events = principal_bindings::kPressedOnly, .handler = ParkedFamily,
     .arg = 1},
    {.name = "BTN_Dotted", .kind = ostrik::ControlKind::PushButton, .left = 705, .top = 122,
     .width = 80, .height = 20, .text = "Dotted", .tabIndex = 48, .enabled = false,
     .events = principal_bindings::kPressedOnly, .handler = ParkedFamily, .arg = 2},
    {.name = "BTN_Tresillos", .kind = ostrik::ControlKind::PushButton, .left = 705, .top = 156,
     .width = 80, .height = 20, .text = "Triplet", .tabIndex = 49, .enabled = false,
     .events = principal_bindings::kPressedOnly, .handler = ParkedFamily, .arg = 3},
    {.name = "MousemoveDTXT", .kind = ostrik::ControlKind::Label, .left = 189, .top = -73,
     .width = 100, .height = 20, .textColour = 0x000000, .tabIndex = 50},
    {.name = "SUB2", .kind = ostrik::ControlKind::Separator, .left = 301, .top = 123, .width = 60,
     .height = 20, .tabIndex = 51},
    {.name = "MousemoveTTXT", .kind = ostrik::ControlKind::Label, .left = 308, .top = -73,
     .width = 100, .height = 20, .textColour = 0x000000, .tabIndex = 53},
    {.name = "SUB3", .kind = ostrik::ControlKind::Separator, .left = 436, .top = 123, .width = 60,
     .height = 20, .tabIndex = 39},
    {.name = "Button6", .kind = ostrik::ControlKind::PushButton, .left = 282, .top = -73,
     .width = 80, .height = 20, .text = "Button", .tabIndex = 58,
     .events = principal_bindings::kPressedOnly, .handler = UpdateCheck},
    {.name = "Separador_Predelay_3", .kind = ostrik::ControlKind::Separator, .left = 339,
     .top = 888, .width = 82, .height = 20, .tabIndex = 59},
    {.name = "Separador_Predelay_1", .kind = ostrik::ControlKind::Separator, .left = 245,
     .top = 873, .width = 82, .height = 20, .tabIndex = 60},
    {.name = "Separador_Predelay_2", .kind = ostrik::ControlKind::Separator, .left = 436,
     .top = 905, .width = 82, .height = 20, .tabIndex = 62},
    {.name = "Reverb1", .kind = ostrik::ControlKind::Container, .left = 916, .top = -179,
     .width = 598, .height = 303, .tabIndex = 63, .transparent = true,
     .container = &Reverb::create},
}};
// clang-format on

// Index one past the last control of each creation step.
inline constexpr int kPrincipalCreationSteps[] = {30, 60, 90, 120, 134};

namespace principal_layout_checks {

#define OSTRIK_PRINCIPAL_CONTROL_NAME(name, Class) std::string_view(#name),
inline constexpr std::array kDeclaredNames{
    OSTRIK_PRINCIPAL_CONTROLS(OSTRIK_PRINCIPAL_CONTROL_NAME)};
#undef OSTRIK_PRINCIPAL_CONTROL_NAME

constexpr bool namesFollowDeclaredOrder()
{
    if (kDeclaredNames.size() != kPrincipalControls.size())
        return false;
    for (std::size_t i = 0; i < kPrincipalControls.size(); ++i)
        if (kPrincipalControls[i].name != kDeclaredNames[i])
            return false;
    return true;
}

// What a row must say for a control made as class T: its kind and, for an
// embedded container, the factory of that container.
struct ClassShape
{
    ostrik::ControlKind kind;
    ostrik::ContainerFactory container = nullptr;
};

template<class T>
constexpr ClassShape shapeOf()
{
    using ostrik::ControlKind;
    if constexpr (std::is_same_v<T, ostrik::Label>)
        return {ControlKind::Label};
    else if constexpr (std::is_same_v<T, ostrik::Canvas>)
        return {ControlKind::Canvas};
    else if constexpr (std::is_same_v<T, ostrik::PushButton>)
        return {ControlKind::PushButton};
    else if constexpr (std::is_same_v<T, ostrik::TextField>)
        return {ControlKind::TextField};
    else if constexpr (std::is_same_v<T, ostrik::TabPanel>)
        return {ControlKind::TabPanel};
    else if constexpr (std::is_same_v<T, ostrik::PagePanel>)
        return {ControlKind::PagePanel};
    else if constexpr (std::is_same_v<T, ostrik::Separator>)
        return {ControlKind::Separator};
    else if constexpr (std::is_same_v<T, ostrik::RectangleControl>)
        return {ControlKind::Rectangle};
    else if constexpr (std::is_same_v<T, ostrik::ImageViewer>)
        return {ControlKind::ImageViewer};
    else if constexpr (std::is_same_v<T, ostrik::ProgressWheel>)
        return {ControlKind::ProgressWheel};
    else {
        static_assert(std::is_base_of_v<ostrik::ControlHost, T>, "not a control class");
        return {ControlKind::Container, &T::create};
    }
}

#define OSTRIK_PRINCIPAL_CONTROL_SHAPE(name, Class) shapeOf<Class>(),
inline constexpr std::array kDeclaredShapes{
    OSTRIK_PRINCIPAL_CONTROLS(OSTRIK_PRINCIPAL_CONTROL_SHAPE)};
#undef OSTRIK_PRINCIPAL_CONTROL_SHAPE

constexpr bool kindsMatchDeclaredClasses()
{
    for (std::size_t i = 0; i < kPrincipalControls.size(); ++i)
        if (kPrincipalControls[i].kind != kDeclaredShapes[i].kind
            || kPrincipalControls[i].container != kDeclaredShapes[i].container)
            return false;
    return true;
}

constexpr int bindingCount(ostrik::Event event)
{
    int count = 0;
    for (const ostrik::ControlRow &row : kPrincipalControls)
        for (ostrik::Event bound : row.events)
            count += bound == event ? 1 : 0;
    return count;
}

constexpr int bindingCount()
{
    int count = 0;
    for (const ostrik::ControlRow &row : kPrincipalControls)
        count += row.events.size();
    return count;
}

constexpr int boundControlCount()
{
    int count = 0;
    for (const ostrik::ControlRow &row : kPrincipalControls)
        count += row.events.size() > 0 ? 1 : 0;
    return count;
}

// A control has a handler family exactly when it has bindings.
constexpr bool handlersMatchBindings()
{
    for (const ostrik::ControlRow &row : kPrincipalControls)
        if ((row.events.size() > 0) != (row.handler != NoHandler))
            return false;
    return true;
}

static_assert(namesFollowDeclaredOrder());
static_assert(kindsMatchDeclaredClasses());
static_assert(handlersMatchBindings());
static_assert(bindingCount() == 316);
static_assert(boundControlCount() == 96);
static_assert(bindingCount(ostrik::Event::MouseDown) == 85);
static_assert(bindingCount(ostrik::Event::MouseMove) == 89);
static_assert(bindingCount(ostrik::Event::MouseExit) == 70);
static_assert(bindingCount(ostrik::Event::MouseEnter) == 58);
static_assert(bindingCount(ostrik::Event::MouseUp) == 4);
static_assert(bindingCount(ostrik::Event::Pressed) == 10);
static_assert(kPrincipalCreationSteps[4] == int(kPrincipalControls.size()));

} // namespace principal_layout_checks
