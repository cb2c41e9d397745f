#include "windows/about.h"

#include "core/variables_globales.h"
#include "widgets/label_text.h"
#include "widgets/pointer_feedback.h"
#include "widgets/program_info.h"
#include "widgets/program_links.h"
#include "windows/web_pages.h"

#include <array>

using namespace ostrik;

namespace {

using H = AboutHandler;
using enum Event;

// clang-format off
constexpr auto kControls = std::to_array<ControlRow>({
    // An invisible zone under the logo's corner, the copyright and the address:
    // both its colours let nothing through.
    {.name = "Rectangle1", .kind = ControlKind::Rectangle, .left = 41, .top = 75, .width = 197,
     .height = 20, .borderColour = Colour(0xFF000000), .fillColour = Colour(0xFFF6F6F6),
     .tabIndex = 3, .enabled = false, .events = {MouseMove, MouseExit}, .handler = H::HoverZone,
     .speech = {.as = Spoken::Hidden}},
    {.name = "Button1", .kind = ControlKind::PushButton, .left = 198, .top = 109, .width = 80,
     .height = 20, .text = "Close", .tabIndex = 1, .events = {Pressed, MouseMove, MouseExit},
     .handler = H::Close},
    {.name = "Logo", .kind = ControlKind::ImageViewer, .left = 20, .top = 20, .width = 75,
     .height = 75, .picture = PictureId::Principal_60, .tabIndex = 4,
     .events = {MouseDown, MouseMove}, .handler = H::Logo,
     .speech = program_info::kMakerLogoSpeech},
    {.name = "ProgressWheel1", .kind = ControlKind::ProgressWheel, .parent = "Logo", .left = 72,
     .top = 72, .width = 16, .height = 16, .tabIndex = 0},
    {.name = "Label1", .kind = ControlKind::Label, .left = 107, .top = 19, .width = 148,
     .height = 25, .text = "Telvanor Audio", .font = {.size = 18, .bold = true},
     .textColour = rgb(0x000000), .tabIndex = 5, .tabStop = false, .events = {MouseDown},
     .handler = H::MakerLabel},
    {.name = "Label25", .kind = ControlKind::Label, .left = 107, .top = 40, .width = 100,
     .height = 20, .text = "Ostrik", .font = {.size = 18}, .textColour = rgb(0x000000),
     .tabIndex = 6, .tabStop = false, .events = {MouseDown}, .handler = H::InfoLabel},
    {.name = "Label26", .kind = ControlKind::Label, .left = 107, .top = 72, .width = 49,
     .height = 20, .text = program_info::CopyrightLabel, .font = {.size = 12},
     .textColour = rgb(0x000000), .tabIndex = 7, .tabStop = false, .events = {MouseDown},
     .handler = H::InfoLabel},
    {.name = "Version_About", .kind = ControlKind::Label, .left = 182, .top = 43, .width = 60,
     .height = 20, .text = "-----", .font = {.size = 12}, .textColour = rgb(0x000000),
     .align = Align::Left, .tabIndex = 8, .tabStop = false, .events = {MouseDown},
     .handler = H::InfoLabel},
    {.name = "Separator1", .kind = ControlKind::Separator, .left = 107, .top = 86, .width = 305,
     .height = 20, .tabIndex = 9},
    {.name = "Label24", .kind = ControlKind::Label, .left = 161, .top = 72, .width = 143,
     .height = 20, .text = program_info::MakerSiteHost, .font = {.bold = true},
     .textColour = rgb(0x0433FF), .tabIndex = 13, .tabStop = false,
     .events = {MouseDown, MouseMove, MouseEnter, MouseExit}, .handler = H::SiteLabel,
     .speech = program_info::kMakerSiteSpeech},
    {.name = "Btn_Donate1", .kind = ControlKind::PushButton, .left = 326, .top = 75, .width = 80,
     .height = 20, .text = "Donate", .tabIndex = 12, .events = {Pressed, MouseMove},
     .handler = H::Donate},
});
// clang-format on
OSTRIK_CHECK_INVENTORY(kControls, OSTRIK_ABOUT_CONTROLS);
constexpr auto kTable = resolve(kControls);

} // namespace

About::About()
    : EventTableHost({.title = "About Ostrik", .width = 482, .height = 142}, kTable)
{
    Event_Opening();
}

void About::Event_Opening()
{
    setText(Version_About(), VariablesGlobales.Version);
    centreOnMainScreen(*this);
}

void About::Button1_Pressed()
{
    close();
}

void About::Btn_Donate1_Pressed()
{
    close();
    showThroughMainWindow(&getWindow<Donate>);
}

const About::Events &About::events()
{
    static constexpr Events table{std::array{
        Events::on<&showPointingHand>(H::HoverZone, MouseMove),
        Events::on<&showStandardPointer>(H::HoverZone, MouseExit),
        Events::on<&About::Button1_Pressed>(H::Close, Pressed),
        Events::on<&showPointingHand>(H::Close, MouseMove),
        Events::on<&showStandardPointer>(H::Close, MouseExit),
        Events::on<&openMakerSite>(H::Logo, MouseDown),
        Events::on<&showPointingHand>(H::Logo, MouseMove),
        Events::on<&showMakerMessage>(H::MakerLabel, MouseDown),
        Events::on<&showProductMessage>(H::InfoLabel, MouseDown),
        Events::on<&openMakerSite>(H::SiteLabel, MouseDown),
        Events::on<&showPointingHand>(H::SiteLabel, MouseMove),
        Events::on<&showStandardPointer>(H::SiteLabel, MouseEnter),
        Events::on<&showStandardPointer>(H::SiteLabel, MouseExit),
        Events::on<&About::Btn_Donate1_Pressed>(H::Donate, Pressed),
        Events::on<&showPointingHand>(H::Donate, MouseMove),
    }};
    OSTRIK_CHECK_BINDINGS(table, kControls);
    return table;
}
