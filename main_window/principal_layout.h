#pragma once

#include "core/note_types.h"
#include "main_window/principal_captions.h"
#include "main_window/principal_handlers.h"
#include "platform/control_row.h"
#include "widgets/image_check_box_row.h"
#include "widgets/program_info.h"
#include "widgets/value_label_row.h"

#include "ostrik_version.h"

#include <algorithm>
#include <array>
#include <span>

// The panels that the window embeds, named by their factories alone: the table is
// data, and the picture generator reads it without the panels' code.
class FondoCOMP;
class Frequencies;
class Harmonics;
class Reverb;

// The sets of events that the main window's controls react to.
namespace principal_bindings {
using enum ostrik::Event;
inline constexpr ostrik::EventSet kPressMoveEnterExit{MouseDown, MouseMove, MouseEnter, MouseExit};
inline constexpr ostrik::EventSet kPressMoveEnterExitUp{MouseDown, MouseMove, MouseEnter, MouseExit,
                                                        MouseUp};
inline constexpr ostrik::EventSet kPressMoveExit{MouseDown, MouseMove, MouseExit};
inline constexpr ostrik::EventSet kPressMoveExitUp{MouseDown, MouseMove, MouseExit, MouseUp};
inline constexpr ostrik::EventSet kPressMove{MouseDown, MouseMove};
inline constexpr ostrik::EventSet kMoveOnly{MouseMove};
inline constexpr ostrik::EventSet kPressOnly{MouseDown};
inline constexpr ostrik::EventSet kPressedMove{Pressed, MouseMove};
inline constexpr ostrik::EventSet kPressedOnly{Pressed};
} // namespace principal_bindings

namespace principal_layout {

using namespace principal_bindings;
using H = PrincipalHandler;
using ostrik::core::NoteFamily;
using ostrik::core::PreDelayMode;

constexpr ostrik::ControlRow value(const ostrik::ValueLabelFields &label)
{
    return ostrik::valueLabelRow(label, H::ValueLabel);
}

// A press on a pre-delay mode's check box or on its caption chooses the mode.
constexpr ostrik::ControlRow preDelayBox(std::string_view name, int left, int top, int tabIndex,
                                         PreDelayMode mode)
{
    return ostrik::imageCheckBoxRow(
        name, "FondoReverb_A", left, top, tabIndex, {H::PreDelayMode, mode},
        {ostrik::core::at(principal_captions::kPreDelayModeNames, mode)}, 2);
}

// A black caption of the reverb page, in the desktop's font. Its words name the box or
// value beside it, so readers meet them there rather than twice.
constexpr ostrik::ControlRow reverbCaption(std::string_view name, int left, int top, int width,
                                           std::string_view text, ostrik::Align align, int tabIndex)
{
    return {.name = name,
            .kind = ostrik::ControlKind::Label,
            .parent = "FondoReverb_A",
            .page = 2,
            .left = left,
            .top = top,
            .width = width,
            .height = 20,
            .text = text,
            .textColour = ostrik::rgb(0x000000),
            .align = align,
            .tabIndex = tabIndex,
            .speech = {.as = ostrik::Spoken::Hidden}};
}

// The left column's captions stand right of their boxes; the right column's stand
// left of theirs, aligned to them.
struct PreDelayCaptionColumn
{
    int left;
    int width;
    ostrik::Align align;
};
inline constexpr PreDelayCaptionColumn kLeftCaptions{155, 69, ostrik::Align::Default};
inline constexpr PreDelayCaptionColumn kRightCaptions{266, 64, ostrik::Align::Right};

constexpr ostrik::ControlRow preDelayCaption(std::string_view name, PreDelayCaptionColumn column,
                                             int top, int tabIndex, PreDelayMode mode)
{
    ostrik::ControlRow row = reverbCaption(
        name, column.left, top, column.width,
        ostrik::core::at(principal_captions::kPreDelayModeNames, mode), column.align, tabIndex);
    row.events = kPressMove;
    row.handler = {H::PreDelayMode, mode};
    return row;
}

// The early reflections stand in two columns of three, each value after its caption
// "DL1" to "DL6". The captions of the right column reach over the left end of their
// values' labels: those values keep their text clear of the caption.
struct EarlyColumn
{
    int captionLeft;
    int valueLeft;
    int valueWidth;
};
inline constexpr EarlyColumn kEarlyLeft{450, 481, 42};
inline constexpr EarlyColumn kEarlyRight{535, 557, 66};
inline constexpr int kEarlyCaptionWidth = 26;
// Space between the end of a caption's box and its value's text.
inline constexpr int kEarlyCaptionGap = 4;

constexpr ostrik::ControlRow earlyValue(std::string_view name, EarlyColumn column, int top,
                                        int tabIndex)
{
    const int captionEnd = column.captionLeft + kEarlyCaptionWidth + kEarlyCaptionGap;
    return value({.name = name,
                  .parent = "FondoReverb_A",
                  .page = 2,
                  .left = column.valueLeft,
                  .top = top,
                  .width = column.valueWidth,
                  .fontSize = 12,
                  .textInset = captionEnd > column.valueLeft ? captionEnd - column.valueLeft : 0,
                  .tabIndex = tabIndex,
                  .events = kPressMoveEnterExit});
}

// The caption of early reflection `number`, from 1.
constexpr ostrik::ControlRow earlyCaption(std::string_view name, EarlyColumn column, int top,
                                          int number, int tabIndex)
{
    return reverbCaption(name, column.captionLeft, top, kEarlyCaptionWidth,
                         principal_captions::kEarlyReflectionNames[std::size_t(number - 1)],
                         ostrik::Align::Default, tabIndex);
}

// A note family's picture button. Readers hear one of three radio buttons named by
// its family, on while the note table shows the family's page: the page and the family
// marker show the family even where no button shows its chosen picture.
constexpr ostrik::ControlRow familyButton(std::string_view name, int left, ostrik::PictureId rest,
                                          int tabIndex, NoteFamily family)
{
    return {.name = name,
            .kind = ostrik::ControlKind::Canvas,
            .parent = "AAFondoTABNORMALES",
            .left = left,
            .top = 139,
            .width = 120,
            .height = 31,
            .picture = rest,
            .tabIndex = tabIndex,
            .events = kPressMoveExitUp,
            .handler = {H::NoteFamilyButton, family},
            .speech
            = {.as = ostrik::Spoken::Choice,
               .caption = {ostrik::core::at(principal_captions::kFamilyNames, family)},
               .checkedWhen = {.panel = "PanelNotas", .page = ostrik::core::indexOf(family) + 1}}};
}

// clang-format off
inline constexpr auto kLaidOut = std::to_array<ostrik::ControlRow>({
    // Tab panel, compressor page and the first part of the reverb page
    {.name = "COMPTAB", .kind = ostrik::ControlKind::TabPanel, .left = 20, .top = 427, .width = 620,
     .height = 333, .text = "Compressor\nReverb\nFrequencies\nHarmonics", .tabIndex = 34},
    {.name = "FondoCOMP1", .kind = ostrik::ControlKind::Container, .parent = "COMPTAB", .page = 1,
     .left = 130, .top = 456, .width = 427, .height = 299, .tabIndex = 28,
     .container = &ostrik::makeContainer<FondoCOMP>},
    value({.name = "Ataque1", .parent = "COMPTAB", .page = 1, .left = 208, .top = 521,
           .colour = ostrik::rgb(0x0125BF), .tabIndex = 10, .tabStop = false,
           .events = kPressMoveEnterExit}),
    value({.name = "Ataque2", .parent = "COMPTAB", .page = 1, .left = 208, .top = 553,
           .colour = ostrik::rgb(0x0124B5), .tabIndex = 11, .tabStop = false,
           .events = kPressMoveEnterExit}),
    value({.name = "Ataque3", .parent = "COMPTAB", .page = 1, .left = 208, .top = 585,
           .colour = ostrik::rgb(0x0124B5), .tabIndex = 12, .tabStop = false,
           .events = kPressMoveEnterExit}),
    value({.name = "Ataque4", .parent = "COMPTAB", .page = 1, .left = 208, .top = 617,
           .colour = ostrik::rgb(0x0124B5), .tabIndex = 13, .tabStop = false,
           .events = kPressMoveEnterExit}),
    value({.name = "Release1", .parent = "COMPTAB", .page = 1, .left = 423, .top = 521,
           .colour = ostrik::rgb(0x0124B5), .tabIndex = 14, .tabStop = false,
           .events = kPressMoveEnterExit}),
    value({.name = "Release2", .parent = "COMPTAB", .page = 1, .left = 423, .top = 553,
           .colour = ostrik::rgb(0x0124B5), .tabIndex = 15, .tabStop = false,
           .events = kPressMoveEnterExit}),
    value({.name = "Release3", .parent = "COMPTAB", .page = 1, .left = 423, .top = 585,
           .colour = ostrik::rgb(0x0124B5), .tabIndex = 16, .tabStop = false,
           .events = kPressMoveEnterExit}),
    value({.name = "Release4", .parent = "COMPTAB", .page = 1, .left = 423, .top = 617,
           .colour = ostrik::rgb(0x0124B5), .tabIndex = 17, .tabStop = false,
           .events = kPressMoveEnterExit}),
    {.name = "Separator5", .kind = ostrik::ControlKind::Separator, .parent = "COMPTAB", .page = 1,
     .left = 40, .top = 643, .width = 578, .height = 20, .tabIndex = 18, .enabled = false},
    value({.name = "Hold1", .parent = "COMPTAB", .page = 1, .left = 208, .top = 697,
           .colour = ostrik::rgb(0x0124B5), .tabIndex = 24, .tabStop = false,
           .events = kPressMoveEnterExit}),
    value({.name = "Hold2", .parent = "COMPTAB", .page = 1, .left = 208, .top = 729,
           .colour = ostrik::rgb(0x0124B5), .tabIndex = 25, .tabStop = false,
           .events = kPressMoveEnterExit}),
    value({.name = "Hold3", .parent = "COMPTAB", .page = 1, .left = 423, .top = 697,
           .colour = ostrik::rgb(0x0124B5), .tabIndex = 26, .tabStop = false,
           .events = kPressMoveEnterExit}),
    value({.name = "Hold4", .parent = "COMPTAB", .page = 1, .left = 423, .top = 729,
           .colour = ostrik::rgb(0x0124B5), .tabIndex = 27, .tabStop = false,
           .events = kPressMoveEnterExit}),
    {.name = "FondoReverb_A", .kind = ostrik::ControlKind::Canvas, .parent = "COMPTAB", .page = 2,
     .left = 30, .top = 455, .width = 600, .height = 298,
     .picture = ostrik::PictureId::FondoReverb1, .tabIndex = 12},
    value({.name = "Redonda_Reverb_1", .parent = "FondoReverb_A", .page = 2, .left = 143,
           .top = 498, .tabIndex = 0, .events = kPressMoveEnterExit}),
    value({.name = "Corchea_Reverb_1", .parent = "FondoReverb_A", .page = 2, .left = 143,
           .top = 594, .tabIndex = 1, .events = kPressMoveEnterExit}),
    value({.name = "Negra_Reverb_1", .parent = "FondoReverb_A", .page = 2, .left = 143, .top = 562,
           .tabIndex = 2, .events = kPressMoveEnterExit}),
    value({.name = "Blanca_Reverb_1", .parent = "FondoReverb_A", .page = 2, .left = 143, .top = 530,
           .tabIndex = 3, .events = kPressMoveEnterExit}),
    value({.name = "PreDelayFast2", .parent = "FondoReverb_A", .page = 2, .left = 24, .top = 724,
           .tabIndex = 7, .events = kPressMoveEnterExit}),
    value({.name = "PreDelayVeryFast", .parent = "FondoReverb_A", .page = 2, .left = 24, .top = 680,
           .tabIndex = 9, .events = kPressMoveEnterExit}),
    value({.name = "PreDelayFast1", .parent = "FondoReverb_A", .page = 2, .left = 24, .top = 701,
           .tabIndex = 10, .events = kPressMoveEnterExit}),
    preDelayBox("CheckVeryFast", 132, 681, 11, PreDelayMode::VeryFast),
    preDelayCaption("PreDelay_VeryFast_Label", kLeftCaptions, 679, 12, PreDelayMode::VeryFast),
    preDelayBox("CheckVeryFast2", 132, 703, 13, PreDelayMode::FastI),
    preDelayCaption("PreDelay_Fast_I", kLeftCaptions, 700, 14, PreDelayMode::FastI),
    preDelayBox("CheckVeryFast3", 132, 726, 15, PreDelayMode::FastII),
    preDelayCaption("PreDelay_Fast_II", kLeftCaptions, 723, 16, PreDelayMode::FastII),
    value({.name = "Cuadrada_Reverb_1", .parent = "FondoReverb_A", .page = 2, .left = 437,
           .top = 530, .tabIndex = 17, .events = kPressMoveEnterExit}),

    // Rest of the reverb page, the frequency and harmonics pages
    value({.name = "VeryLongReverb_1", .parent = "FondoReverb_A", .page = 2, .left = 437,
           .top = 498, .tabIndex = 18, .events = kPressMoveEnterExit}),
    value({.name = "Sala_Reverb_2", .parent = "FondoReverb_A", .page = 2, .left = 437, .top = 562,
           .tabIndex = 19, .events = kPressMoveEnterExit}),
    value({.name = "Sala_Reverb_1", .parent = "FondoReverb_A", .page = 2, .left = 437, .top = 594,
           .tabIndex = 20, .events = kPressMoveEnterExit}),
    preDelayCaption("PreDelay_Half_Label", kRightCaptions, 679, 21, PreDelayMode::Half),
    preDelayBox("Check_Half", 341, 681, 22, PreDelayMode::Half),
    value({.name = "PreDelay_Half", .parent = "FondoReverb_A", .page = 2, .left = 369, .top = 680,
           .width = 63, .align = ostrik::Align::Left, .tabIndex = 23, .events = kPressMoveEnterExit}),
    preDelayCaption("PreDelay_Slow_Label", kRightCaptions, 701, 24, PreDelayMode::Slow),
    preDelayBox("Check_Slow", 341, 703, 25, PreDelayMode::Slow),
    value({.name = "PreDelay_Slow", .parent = "FondoReverb_A", .page = 2, .left = 369, .top = 701,
           .width = 63, .align = ostrik::Align::Left, .tabIndex = 26, .events = kPressMoveEnterExit}),
    preDelayCaption("PreDelay_VeySlow_Label1", kRightCaptions, 723, 27, PreDelayMode::VerySlow),
    preDelayBox("Check_VerySlow", 341, 724, 28, PreDelayMode::VerySlow),
    value({.name = "PreDelay_VerySlow", .parent = "FondoReverb_A", .page = 2, .left = 369,
           .top = 724, .width = 63, .align = ostrik::Align::Left, .tabIndex = 29,
           .events = kPressMoveEnterExit}),
    {.name = "Etriqueta_PreDelay1", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 29, .top = 660, .width = 100, .height = 20, .text = principal_captions::kPreDelay,
     .font = {.bold = true}, .textColour = ostrik::rgb(0x929292), .align = ostrik::Align::Right,
     .tabIndex = 30, .speech = {.as = ostrik::Spoken::Hidden}},
    {.name = "Etriqueta_PreDelay2", .kind = ostrik::ControlKind::Label, .parent = "FondoReverb_A",
     .page = 2, .left = 360, .top = 660, .width = 100, .height = 20, .text = principal_captions::kPreDelay,
     .font = {.bold = true}, .textColour = ostrik::rgb(0x929292), .align = ostrik::Align::Left,
     .tabIndex = 31, .speech = {.as = ostrik::Spoken::Hidden}},
    earlyValue("Rarly_DLY_2", kEarlyLeft, 702, 33),
    earlyValue("Rarly_DLY_1", kEarlyLeft, 682, 34),
    earlyValue("Rarly_DLY_3", kEarlyLeft, 722, 35),
    earlyValue("Rarly_DLY_4", kEarlyRight, 682, 36),
    earlyValue("Rarly_DLY_5", kEarlyRight, 702, 37),
    earlyValue("Rarly_DLY_6", kEarlyRight, 722, 38),
    earlyCaption("Label_EARLY_1", kEarlyLeft, 683, 1, 39),
    earlyCaption("Label_EARLY_2", kEarlyLeft, 703, 2, 40),
    earlyCaption("Label_EARLY_3", kEarlyLeft, 723, 3, 41),
    earlyCaption("Label_EARLY_4", kEarlyRight, 683, 4, 42),
    earlyCaption("Label_EARLY_5", kEarlyRight, 703, 5, 43),
    earlyCaption("Label_EARLY_6", kEarlyRight, 723, 6, 44),
    {.name = "Frequencies1", .kind = ostrik::ControlKind::Container, .parent = "COMPTAB", .page = 3,
     .left = 31, .top = 451, .width = 598, .height = 309, .tabIndex = 0,
     .container = &ostrik::makeContainer<Frequencies>},
    {.name = "Harmonics1", .kind = ostrik::ControlKind::Container, .parent = "COMPTAB", .page = 4,
     .left = 31, .top = 451, .width = 598, .height = 309, .tabIndex = 0,
     .container = &ostrik::makeContainer<Harmonics>},
    value({.name = "Armonico4", .parent = "COMPTAB", .page = 4, .left = 511, .top = 583,
           .width = 69, .tabIndex = 1, .events = kPressMoveEnterExit,
           .variant = ostrik::ValueLabelVariant::Harmonic}),
    value({.name = "Armonico3", .parent = "COMPTAB", .page = 4, .left = 511, .top = 547,
           .width = 69, .tabIndex = 2, .events = kPressMoveEnterExit,
           .variant = ostrik::ValueLabelVariant::Harmonic}),

    // Last harmonic labels, the note-family selector and the note-duration pages
    value({.name = "Armonico2", .parent = "COMPTAB", .page = 4, .left = 388, .top = 583,
           .width = 69, .tabIndex = 3, .events = kPressMoveEnterExit,
           .variant = ostrik::ValueLabelVariant::Harmonic}),
    value({.name = "Armonico1", .parent = "COMPTAB", .page = 4, .left = 388, .top = 547,
           .width = 69, .colour = ostrik::rgb(0xFF9200), .tabIndex = 4, .events = kPressMoveEnterExitUp,
           .variant = ostrik::ValueLabelVariant::FirstHarmonic}),
    {.name = "FONDO", .kind = ostrik::ControlKind::Canvas, .left = 822, .top = 214, .width = 660,
     .height = 800, .picture = ostrik::PictureId::FONDO, .tabIndex = 54, .tabStop = false,
     .enabled = false},
    {.name = "AAFondoTABNORMALES", .kind = ostrik::ControlKind::Canvas, .left = 22, .top = 143,
     .width = 620, .height = 253, .picture = ostrik::PictureId::FondoTAB01, .tabIndex = 35},
    familyButton("BTNTRIPLET", 407, ostrik::PictureId::BTNTRIPLETSOFT, 2, NoteFamily::Triplet),
    familyButton("BTNDOTTED", 275, ostrik::PictureId::BTNDottedSOFT, 1, NoteFamily::Dotted),
    familyButton("BTNNORMAL", 134, ostrik::PictureId::BTN_NORMAL_SOFT, 0, NoteFamily::Normal),
    {.name = "PanelNotas", .kind = ostrik::ControlKind::PagePanel, .left = 22, .top = 164,
     .width = 618, .height = 245, .tabIndex = 23, .tabStop = false, .pageCount = 3,
     .events = kMoveOnly, .handler = H::NotePages},
    value({.name = "Redonda_MS_D", .parent = "PanelNotas", .page = 2, .left = 187, .top = 210,
           .tabIndex = 4, .events = kPressMoveEnterExit}),
    value({.name = "Blanca_MS_D", .parent = "PanelNotas", .page = 2, .left = 187, .top = 242,
           .colour = ostrik::rgb(0x0124B5), .tabIndex = 5, .events = kPressMoveEnterExit,
           .variant = ostrik::ValueLabelVariant::TooltipHiddenLast}),
    value({.name = "Redonda_MS_", .parent = "PanelNotas", .page = 1, .left = 187, .top = 210,
           .colour = ostrik::rgb(0x0124B5), .tabIndex = 27, .events = kPressMoveEnterExit}),
    value({.name = "Blanca_MS_", .parent = "PanelNotas", .page = 1, .left = 187, .top = 242,
           .colour = ostrik::rgb(0x0124B5), .tabIndex = 26, .events = kPressMoveEnterExit,
           .variant = ostrik::ValueLabelVariant::TooltipHiddenLast}),
    value({.name = "Negra_MS_", .parent = "PanelNotas", .page = 1, .left = 187, .top = 274,
           .colour = ostrik::rgb(0x0124B5), .tabIndex = 28, .events = kPressMoveExit,
           .variant = ostrik::ValueLabelVariant::TooltipOnMove}),
    value({.name = "Corchea_MS_", .parent = "PanelNotas", .page = 1, .left = 187, .top = 306,
           .colour = ostrik::rgb(0x0124B5), .tabIndex = 29, .events = kPressMoveExit,
           .variant = ostrik::ValueLabelVariant::TooltipOnMove}),
    value({.name = "Extra1_MS_", .parent = "PanelNotas", .page = 1, .left = 198, .top = 353,
           .width = 89, .colour = ostrik::rgb(0x0124B5), .tabIndex = 30, .events = kPressMoveExit,
           .variant = ostrik::ValueLabelVariant::TooltipOnMove}),
    value({.name = "Extra2_MS_", .parent = "PanelNotas", .page = 1, .left = 410, .top = 353,
           .width = 88, .colour = ostrik::rgb(0x0124B5), .tabIndex = 0, .events = kPressMoveExit,
           .variant = ostrik::ValueLabelVariant::TooltipOnMove}),
    value({.name = "Fusa_MS_", .parent = "PanelNotas", .page = 1, .left = 398, .top = 241,
           .colour = ostrik::rgb(0x0124B5), .tabIndex = 7, .events = kPressMoveExit,
           .variant = ostrik::ValueLabelVariant::TooltipOnMove}),
    value({.name = "Garra_MS_", .parent = "PanelNotas", .page = 1, .left = 398, .top = 306,
           .colour = ostrik::rgb(0x0124B5), .tabIndex = 5, .events = kPressMoveExit,
           .variant = ostrik::ValueLabelVariant::TooltipOnMove}),
    value({.name = "SemiCor_MS_", .parent = "PanelNotas", .page = 1, .left = 398, .top = 210,
           .colour = ostrik::rgb(0x0124B5), .tabIndex = 8, .events = kPressMoveExit,
           .variant = ostrik::ValueLabelVariant::TooltipOnMove}),
    value({.name = "SemiFusa_MS_", .parent = "PanelNotas", .page = 1, .left = 398, .top = 274,
           .colour = ostrik::rgb(0x0124B5), .tabIndex = 6, .events = kPressMoveExit,
           .variant = ostrik::ValueLabelVariant::TooltipOnMove}),
    value({.name = "Negra_MS_D", .parent = "PanelNotas", .page = 2, .left = 187, .top = 274,
           .colour = ostrik::rgb(0x0124B5), .tabIndex = 6, .events = kPressMoveEnterExit,
           .variant = ostrik::ValueLabelVariant::TooltipHiddenLast}),
    value({.name = "SemiCor_MS_D", .parent = "PanelNotas", .page = 2, .left = 398, .top = 210,
           .colour = ostrik::rgb(0x0124B5), .tabIndex = 8, .events = kPressMoveEnterExit,
           .variant = ostrik::ValueLabelVariant::TooltipHiddenLast}),
    value({.name = "Fusa_MS_D", .parent = "PanelNotas", .page = 2, .left = 398, .top = 241,
           .colour = ostrik::rgb(0x0124B5), .tabIndex = 9, .events = kPressMoveEnterExit,
           .variant = ostrik::ValueLabelVariant::TooltipHiddenLast}),
    value({.name = "SemiFusa_MS_D", .parent = "PanelNotas", .page = 2, .left = 398, .top = 274,
           .colour = ostrik::rgb(0x0124B5), .tabIndex = 10, .events = kPressMoveEnterExit,
           .variant = ostrik::ValueLabelVariant::TooltipHiddenLast}),
    value({.name = "Garra_MS_D", .parent = "PanelNotas", .page = 2, .left = 398, .top = 306,
           .colour = ostrik::rgb(0x0124B5), .tabIndex = 11, .events = kPressMoveEnterExit,
           .variant = ostrik::ValueLabelVariant::TooltipHiddenLast}),
    value({.name = "Corchea_MS_D", .parent = "PanelNotas", .page = 2, .left = 187, .top = 306,
           .colour = ostrik::rgb(0x0124B5), .tabIndex = 7, .events = kPressMoveEnterExit,
           .variant = ostrik::ValueLabelVariant::TooltipHiddenLast}),
    value({.name = "Extra1_MS_D", .parent = "PanelNotas", .page = 2, .left = 187, .top = 353,
           .colour = ostrik::rgb(0x0124B5), .tabIndex = 12, .events = kPressMoveEnterExit,
           .variant = ostrik::ValueLabelVariant::TooltipHiddenLast}),
    value({.name = "Extra2_MS_D", .parent = "PanelNotas", .page = 2, .left = 398, .top = 353,
           .colour = ostrik::rgb(0x0124B5), .tabIndex = 13, .events = kPressMoveEnterExit,
           .variant = ostrik::ValueLabelVariant::TooltipHiddenLast}),
    value({.name = "Redonda_MS_T", .parent = "PanelNotas", .page = 3, .left = 187, .top = 210,
           .tabIndex = 0, .events = kPressMoveEnterExit}),
    value({.name = "Blanca_MS_T", .parent = "PanelNotas", .page = 3, .left = 187, .top = 242,
           .tabIndex = 1, .events = kPressMoveEnterExit}),

    // Last triplet rows, header, button row, footer and the first parked controls
    value({.name = "Negra_MS_T", .parent = "PanelNotas", .page = 3, .left = 187, .top = 274,
           .tabIndex = 2, .events = kPressMoveEnterExit}),
    value({.name = "Corchea_MS_T", .parent = "PanelNotas", .page = 3, .left = 187, .top = 306,
           .tabIndex = 3, .events = kPressMoveEnterExit}),
    value({.name = "SemiCor_MS_T", .parent = "PanelNotas", .page = 3, .left = 398, .top = 210,
           .tabIndex = 4, .events = kPressMoveEnterExit}),
    value({.name = "Fusa_MS_T", .parent = "PanelNotas", .page = 3, .left = 398, .top = 241,
           .tabIndex = 5, .events = kPressMoveEnterExit}),
    value({.name = "SemiFusa_MS_T", .parent = "PanelNotas", .page = 3, .left = 398, .top = 274,
           .tabIndex = 6, .events = kPressMoveEnterExit}),
    value({.name = "Garra_MS_T", .parent = "PanelNotas", .page = 3, .left = 398, .top = 306,
           .tabIndex = 7, .events = kPressMoveEnterExit}),
    value({.name = "Extra1_MS_T", .parent = "PanelNotas", .page = 3, .left = 187, .top = 353,
           .tabIndex = 8, .events = kPressMoveEnterExit}),
    value({.name = "Extra2_MS_T", .parent = "PanelNotas", .page = 3, .left = 398, .top = 353,
           .tabIndex = 9, .events = kPressMoveEnterExit}),
    {.name = "Separator1", .kind = ostrik::ControlKind::Separator, .left = 20, .top = 90,
     .width = 618, .height = 20, .tabIndex = 9},
    {.name = "Rectangle1", .kind = ostrik::ControlKind::Rectangle, .left = 448, .top = 19,
     .width = 192, .height = 51, .borderColour = ostrik::rgb(0x1D82AF),
     .fillColour = ostrik::rgb(0xDFDFDF), .tabIndex = 28},
    {.name = "YourTEMPO", .kind = ostrik::ControlKind::TextField, .parent = "Rectangle1",
     .left = 456, .top = 29, .width = 178, .height = 30, .hint = "Set Tempo",
     .tooltip = "here your TEMPO", .font = {.name = "STIXVariants Bold", .size = 20, .bold = true},
     .textColour = ostrik::rgb(0x000000), .fillColour = ostrik::rgb(0xFFFFFF),
     .align = ostrik::Align::Right, .tabIndex = 0, .maxTyped = 3,
     .speech = {.caption = {principal_captions::kTempo}, .unit = principal_captions::kBeatsPerMinute}},
    {.name = "Calcular", .kind = ostrik::ControlKind::PushButton, .left = 558, .top = 76,
     .width = 80, .height = 20, .text = "Calculate", .font = {.bold = true}, .tabIndex = 0,
     .isDefault = true, .events = kPressedMove, .handler = H::Calculate},
    {.name = "Logo", .kind = ostrik::ControlKind::ImageViewer, .left = 20, .top = 7, .width = 75,
     .height = 75, .picture = ostrik::PictureId::Principal_60, .tabIndex = 6, .tabStop = false,
     .events = kPressMoveExit, .handler = H::Logo, .speech = ostrik::program_info::kMakerLogoSpeech},
    {.name = "ProgressWheel1", .kind = ostrik::ControlKind::ProgressWheel, .parent = "Logo",
     .left = 72, .top = 59, .width = 16, .height = 16, .tabIndex = 0},
    {.name = "Label1", .kind = ostrik::ControlKind::Label, .left = 98, .top = 5, .width = 148,
     .height = 25, .text = "Telvanor Audio", .font = {.size = 18, .bold = true},
     .textColour = ostrik::rgb(0x000000), .tabIndex = 19, .tabStop = false, .events = kPressOnly,
     .handler = H::MakerLabel},
    {.name = "Label25", .kind = ostrik::ControlKind::Label, .left = 98, .top = 27, .width = 100,
     .height = 20, .text = "Ostrik", .font = {.size = 18}, .textColour = ostrik::rgb(0x000000),
     .tabIndex = 20, .tabStop = false, .events = kPressOnly, .handler = H::ProductLabel},
    {.name = "Label24", .kind = ostrik::ControlKind::Label, .left = 20, .top = 76, .width = 143,
     .height = 20, .text = ostrik::program_info::MakerSiteHost, .font = {.bold = true},
     .textColour = ostrik::rgb(0x1D33FF), .tabIndex = 21, .tabStop = false, .events = kPressOnly,
     .handler = H::SiteLabel, .speech = ostrik::program_info::kMakerSiteSpeech},
    {.name = "Button1", .kind = ostrik::ControlKind::PushButton, .left = 466, .top = 76,
     .width = 80, .height = 20, .text = "About", .tabIndex = 22, .tabStop = false,
     .events = kPressedMove, .handler = {H::OpenWindow, SecondaryWindow::About}},
    {.name = "Version_TXT", .kind = ostrik::ControlKind::Label, .left = 582, .top = 772,
     .width = 58, .height = 20, .text = "v" OSTRIK_VERSION_MAJOR_MINOR,
     .textColour = ostrik::rgb(0xCBCBCB), .align = ostrik::Align::Right, .tabIndex = 26},
    {.name = "Label43", .kind = ostrik::ControlKind::Label, .left = 20, .top = 772, .width = 186,
     .height = 20, .text = "© 2026 Telvanor Audio", .textColour = ostrik::rgb(0xCBCBCB),
     .align = ostrik::Align::Left, .tabIndex = 27},
    {.name = "Salir", .kind = ostrik::ControlKind::PushButton, .left = 190, .top = 76, .width = 80,
     .height = 20, .text = "Quit", .tabIndex = 29, .events = kPressedMove, .handler = H::Quit},
    {.name = "Separator6", .kind = ostrik::ControlKind::Separator, .left = 20, .top = 755,
     .width = 620, .height = 20, .tabIndex = 30, .enabled = false},
    {.name = "Button2", .kind = ostrik::ControlKind::PushButton, .left = 374, .top = 76,
     .width = 80, .height = 20, .text = "Youtube", .tabIndex = 31, .events = kPressedMove,
     .handler = {H::OpenWindow, SecondaryWindow::Youtube}},
    {.name = "Button3", .kind = ostrik::ControlKind::PushButton, .left = 282, .top = 76,
     .width = 80, .height = 20, .text = "My Site", .tabIndex = 32, .events = kPressedMove,
     .handler = {H::OpenWindow, SecondaryWindow::MiWeb}},
    {.name = "Btn_Donate2", .kind = ostrik::ControlKind::PushButton, .left = 98, .top = 50,
     .width = 80, .height = 20, .text = "Donate", .tabIndex = 36, .events = kPressedMove,
     .handler = {H::OpenWindow, SecondaryWindow::Donate}},
    {.name = "SUB1", .kind = ostrik::ControlKind::Separator, .left = 159, .top = 124, .width = 60,
     .height = 20, .tabIndex = 37},
    {.name = "Release4DVarTXT", .kind = ostrik::ControlKind::Label, .left = -217, .top = 389,
     .width = 100, .height = 20, .text = "0", .textColour = ostrik::rgb(0x000000), .tabIndex = 40,
     .visible = false},
    {.name = "Release4COPIA", .kind = ostrik::ControlKind::Label, .left = -217, .top = 408,
     .width = 100, .height = 20, .text = "0", .textColour = ostrik::rgb(0x000000), .tabIndex = 41,
     .visible = false},
    {.name = "SeparadorCOMP", .kind = ostrik::ControlKind::Separator, .left = 22, .top = 408,
     .width = 617, .height = 20, .tabIndex = 42},
    {.name = "SeparadorCOMP1", .kind = ostrik::ControlKind::Separator, .left = 20, .top = 104,
     .width = 617, .height = 20, .tabIndex = 43},

    // Family flags and markers, parked buttons and separators, the parked container
    {.name = "Release4TVarTXT", .kind = ostrik::ControlKind::Label, .left = -217, .top = 429,
     .width = 100, .height = 20, .text = "0", .textColour = ostrik::rgb(0x000000), .tabIndex = 44,
     .visible = false},
    {.name = "MousemoveTXT", .kind = ostrik::ControlKind::Label, .left = 107, .top = -73,
     .width = 100, .height = 20, .textColour = ostrik::rgb(0x000000), .tabIndex = 46},
    {.name = "BTN_Normal", .kind = ostrik::ControlKind::PushButton, .left = 705, .top = 94,
     .width = 80, .height = 20, .text = "Normal", .tabIndex = 47, .visible = false,
     .enabled = false, .events = kPressedOnly,
     .handler = {H::ParkedFamilyButton, NoteFamily::Normal}},
    {.name = "BTN_Dotted", .kind = ostrik::ControlKind::PushButton, .left = 705, .top = 122,
     .width = 80, .height = 20, .text = "Dotted", .tabIndex = 48, .enabled = false,
     .events = kPressedOnly, .handler = {H::ParkedFamilyButton, NoteFamily::Dotted}},
    {.name = "BTN_Tresillos", .kind = ostrik::ControlKind::PushButton, .left = 705, .top = 156,
     .width = 80, .height = 20, .text = "Triplet", .tabIndex = 49, .enabled = false,
     .events = kPressedOnly, .handler = {H::ParkedFamilyButton, NoteFamily::Triplet}},
    {.name = "MousemoveDTXT", .kind = ostrik::ControlKind::Label, .left = 189, .top = -73,
     .width = 100, .height = 20, .textColour = ostrik::rgb(0x000000), .tabIndex = 50},
    {.name = "SUB2", .kind = ostrik::ControlKind::Separator, .left = 301, .top = 123, .width = 60,
     .height = 20, .tabIndex = 51},
    {.name = "MousemoveTTXT", .kind = ostrik::ControlKind::Label, .left = 308, .top = -73,
     .width = 100, .height = 20, .textColour = ostrik::rgb(0x000000), .tabIndex = 53},
    {.name = "SUB3", .kind = ostrik::ControlKind::Separator, .left = 436, .top = 123, .width = 60,
     .height = 20, .tabIndex = 39},
    {.name = "Button6", .kind = ostrik::ControlKind::PushButton, .left = 282, .top = -73,
     .width = 80, .height = 20, .text = "Button", .tabIndex = 58, .events = kPressedOnly,
     .handler = H::UpdateCheck},
    {.name = "Separador_Predelay_3", .kind = ostrik::ControlKind::Separator, .left = 339,
     .top = 888, .width = 82, .height = 20, .tabIndex = 59},
    {.name = "Separador_Predelay_1", .kind = ostrik::ControlKind::Separator, .left = 245,
     .top = 873, .width = 82, .height = 20, .tabIndex = 60},
    {.name = "Separador_Predelay_2", .kind = ostrik::ControlKind::Separator, .left = 436,
     .top = 905, .width = 82, .height = 20, .tabIndex = 62},
    {.name = "Reverb1", .kind = ostrik::ControlKind::Container, .left = 916, .top = -179,
     .width = 598, .height = 303, .tabIndex = 63,
     .container = &ostrik::makeContainer<Reverb>},
});
// clang-format on

// The values drawn at one size, group by group: the largest size at which every value
// of the group shows whole.
using Names = std::string_view;
inline constexpr auto kAttackValues
    = std::to_array<Names>({"Ataque1", "Ataque2", "Ataque3", "Ataque4"});
inline constexpr auto kReleaseValues
    = std::to_array<Names>({"Release1", "Release2", "Release3", "Release4"});
inline constexpr auto kHoldValues = std::to_array<Names>({"Hold1", "Hold2", "Hold3", "Hold4"});
inline constexpr auto kReverbValues = std::to_array<Names>(
    {"Redonda_Reverb_1", "Blanca_Reverb_1", "Negra_Reverb_1", "Corchea_Reverb_1",
     "VeryLongReverb_1", "Cuadrada_Reverb_1", "Sala_Reverb_2", "Sala_Reverb_1"});
// The columns the caption tables name, each page of the note table among them, in two
// columns: the longer notes and the shorter ones.
using principal_captions::kEarlyValues;
using principal_captions::kHarmonicValues;
using principal_captions::kLongNoteLabels;
using principal_captions::kPreDelayValues;
using principal_captions::kShortNoteLabels;
inline constexpr auto kSizeGroups = std::to_array<std::span<const Names>>(
    {kAttackValues, kReleaseValues, kHoldValues, kReverbValues, kPreDelayValues, kEarlyValues,
     kHarmonicValues, kLongNoteLabels[0], kShortNoteLabels[0], kLongNoteLabels[1],
     kShortNoteLabels[1], kLongNoteLabels[2], kShortNoteLabels[2]});

// The order in which a screen reader meets the controls of each part of the window, as
// the eye reads them: the header, the note table, the tab panel and the footer; each
// page's values column by column, the reverb page's rows, then its pre-delays with
// their boxes, then its early reflections.
// clang-format off
inline constexpr auto kPreDelayReadingOrder = std::to_array<Names>({
    "PreDelayVeryFast", "CheckVeryFast", "PreDelayFast1", "CheckVeryFast2", "PreDelayFast2",
    "CheckVeryFast3", "Check_Half", "PreDelay_Half", "Check_Slow", "PreDelay_Slow",
    "Check_VerySlow", "PreDelay_VerySlow"});
inline constexpr auto kWindowReadingOrder = std::to_array<Names>({
    "Logo", "Label1", "Label25", "Btn_Donate2", "Label24", "Salir", "Button3", "Button2",
    "Button1", "Rectangle1", "Calcular", "AAFondoTABNORMALES", "PanelNotas", "COMPTAB",
    "Label43", "Version_TXT", "BTNNORMAL", "BTNDOTTED", "BTNTRIPLET"});
// clang-format on
inline constexpr auto kReadingOrder = principal_captions::joined(
    kWindowReadingOrder, kLongNoteLabels[0], kShortNoteLabels[0], kLongNoteLabels[1],
    kShortNoteLabels[1], kLongNoteLabels[2], kShortNoteLabels[2], kAttackValues, kReleaseValues,
    kHoldValues, kReverbValues, kPreDelayReadingOrder, kEarlyValues, kHarmonicValues);

inline constexpr auto kControls
    = ostrik::withReadingOrder(ostrik::withCaptions(ostrik::withSizeGroups(kLaidOut, kSizeGroups),
                                                    principal_captions::kValueCaptions),
                               kReadingOrder);

// The window makes its controls in steps of this many rows, the last step taking
// what is left.
inline constexpr std::size_t kCreationStep = 30;

inline constexpr auto kTable = ostrik::resolve(kControls);

// The pictures the window shows when it opens: its backdrop and the picture boxes
// on the pages shown first.
inline constexpr std::array kOpeningPictures{
    ostrik::PictureId::FONDO,         ostrik::PictureId::FondoTAB01,
    ostrik::PictureId::FondoTABComp,  ostrik::PictureId::BTN_NORMAL_SOFT,
    ostrik::PictureId::BTNDottedSOFT, ostrik::PictureId::BTNTRIPLETSOFT,
    ostrik::PictureId::Principal_60};

} // namespace principal_layout

// The main window's controls as laid out, in creation order.
inline constexpr const auto &kPrincipalControls = principal_layout::kControls;
