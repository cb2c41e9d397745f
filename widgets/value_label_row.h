#pragma once

#include "platform/colour.h"
#include "platform/control_row.h"

#include <string_view>

// A value label as a control table sees it: its row, its variant and its colours.
// Data only, so that a table naming value labels needs none of their behaviour.
namespace ostrik {

// How a value label's handlers differ from the common form, one variant per label.
enum class ValueLabelVariant : int {
    TooltipOnEnter, // the common form: the tooltip shows when the pointer enters
    TooltipOnMove, // no enter handler: the tooltip follows every move
    TooltipHiddenLast, // on exit the cursor and colour change before the tooltip hides
    Harmonic, // a press shows the copy cursor first
    FirstHarmonic, // as Harmonic; rests in its own orange, a release restores the pointer
    OwnTooltip, // carries its help text as its own tooltip: code shows and hides none;
                // rests in orange
};

// What a value label's tooltip says, and what a reader is told it does.
inline constexpr std::string_view kCopyHint = "Click to copy!";

inline constexpr Colour kValueHoverColour = rgb(0x009900);
inline constexpr Colour kValueRestColour = rgb(0x000099);
inline constexpr Colour kFirstHarmonicColour = rgb(0xFF9200);

// What sets one value label apart from the others in its table.
struct ValueLabelFields
{
    std::string_view name;
    std::string_view parent{};
    int page = 0;
    int left = 0;
    int top = 0;
    int width = 100;
    Colour colour = rgb(0x021EAA);
    int fontSize = 15;
    Align align = Align::Right;
    int textInset = 0;
    int tabIndex = 0;
    bool tabStop = true;
    EventSet events{};
    ValueLabelVariant variant = ValueLabelVariant::TooltipOnEnter;
};

// The table row of a value label: "0" in bold, 20 pixels high, its events bound to
// the host's value-label family with the label's variant as argument. Readers hear
// it as a value; its caption comes from what the pictures paint beside it.
template<class Family>
constexpr ControlRow valueLabelRow(const ValueLabelFields &v, Family family)
{
    return {.name = v.name,
            .kind = ControlKind::Label,
            .parent = v.parent,
            .page = v.page,
            .left = v.left,
            .top = v.top,
            .width = v.width,
            .height = 20,
            .text = "0",
            .font = {.size = v.fontSize, .bold = true},
            .textColour = v.colour,
            .align = v.align,
            .textInset = v.textInset,
            .tabIndex = v.tabIndex,
            .tabStop = v.tabStop,
            .events = v.events,
            .handler = {family, v.variant},
            .speech = {.as = Spoken::Value, .description = kCopyHint}};
}

} // namespace ostrik
