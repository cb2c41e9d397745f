#include "windows/update.h"

#include "widgets/value_label.h"

#include <array>

using namespace ostrik;

namespace {

using H = UpdateHandler;
using enum Event;

// clang-format off
constexpr auto kControls = std::to_array<ControlRow>({
    {.name = "Button1", .kind = ControlKind::PushButton, .left = 500, .top = 360, .width = 80,
     .height = 20, .text = "Close", .tabIndex = 0, .events = {Pressed}, .handler = H::Close},
    {.name = "VersionActual", .kind = ControlKind::Label, .left = 265, .top = 27, .width = 39,
     .height = 20, .text = "1", .font = {.size = 15, .bold = true}, .textColour = rgb(0x000000),
     .tabIndex = 4, .visible = false},
    {.name = "TXTNewVersion", .kind = ControlKind::Label, .left = 89, .top = 154, .width = 399,
     .height = 194, .text = "Untitled", .font = {.bold = true}, .textColour = rgb(0xFF6D00),
     .tabIndex = 5, .events = {MouseDown}, .handler = H::NewVersion},
    {.name = "BTN_DescargaUPDATE", .kind = ControlKind::PushButton, .left = 303, .top = 59,
     .width = 80, .height = 20, .text = "Descarga", .font = {.bold = true}, .tabIndex = 6,
     .visible = false},
});
// clang-format on
OSTRIK_CHECK_INVENTORY(kControls, OSTRIK_UPDATE_CONTROLS);
constexpr auto kTable = resolve(kControls);

} // namespace

UPDATE::UPDATE()
    : EventTableHost({.title = "Update Ostrik", .width = 600, .height = 400}, kTable)
{
}

void UPDATE::Button1_Pressed()
{
    close();
}

// The text is a value label's without its hover feedback: a press copies the
// number it reads as, which for "Untitled" is 0.
void UPDATE::TXTNewVersion_MouseDown()
{
    CopyLabelValue(TXTNewVersion());
}

const UPDATE::Events &UPDATE::events()
{
    static constexpr Events table{std::array{
        Events::on<&UPDATE::Button1_Pressed>(H::Close, Pressed),
        Events::on<&UPDATE::TXTNewVersion_MouseDown>(H::NewVersion, MouseDown),
    }};
    OSTRIK_CHECK_BINDINGS(table, kControls);
    return table;
}
