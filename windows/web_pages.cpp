#include "windows/web_pages.h"

#include "platform/qt_text.h"
#include "platform/services.h"
#include "widgets/pointer_feedback.h"
#include "widgets/program_info.h"

#include <array>

using namespace ostrik;

namespace {

using H = WebPageHandler;
using enum Event;

constexpr int kWidth = 660;
constexpr int kHeight = 800;
constexpr EventSet kButtonEvents{Pressed, MouseMove, MouseExit};

// The family's controls stand in the same places in every window; the windows
// differ in their names, order, tab order and tooltips.
// clang-format off
constexpr ControlRow viewerRow(std::string_view name)
{
    return {.name = name, .kind = ControlKind::HtmlViewer, .left = 0, .top = 0, .width = 660,
            .height = 737, .tabIndex = 0};
}

constexpr ControlRow closeRow(std::string_view name, int tabIndex, std::string_view tooltip = {})
{
    return {.name = name, .kind = ControlKind::PushButton, .left = 560, .top = 760, .width = 80,
            .height = 20, .text = "Close", .tooltip = tooltip, .tabIndex = tabIndex,
            .events = kButtonEvents, .handler = H::Close};
}

constexpr ControlRow separatorRow(std::string_view name, int tabIndex)
{
    return {.name = name, .kind = ControlKind::Separator, .left = 0, .top = 736, .width = 660,
            .height = 20, .tabIndex = tabIndex};
}

constexpr ControlRow browserRow(std::string_view name, int tabIndex, std::string_view tooltip = {})
{
    return {.name = name, .kind = ControlKind::PushButton, .left = 429, .top = 760, .width = 119,
            .height = 20, .text = "View in Browser", .tooltip = tooltip, .tabIndex = tabIndex,
            .events = kButtonEvents, .handler = H::ViewInBrowser};
}

constexpr ControlRow reloadRow(std::string_view name, int tabIndex)
{
    return {.name = name, .kind = ControlKind::PushButton, .left = 356, .top = 760, .width = 61,
            .height = 20, .text = "Reload", .tooltip = "Reload Website", .tabIndex = tabIndex,
            .events = kButtonEvents, .handler = H::Reload};
}

constexpr auto kYoutube = std::to_array<ControlRow>({
    viewerRow("Video1"),
    closeRow("Button2", 1),
    separatorRow("Separator1", 2),
    browserRow("Button4", 3),
});

constexpr auto kDonate = std::to_array<ControlRow>({
    viewerRow("Video1"),
    closeRow("Button2", 1),
    separatorRow("Separator1", 2),
    browserRow("Button3", 3),
    {.name = "Canvas1", .kind = ControlKind::Canvas, .left = 138, .top = 749, .width = 34,
     .height = 28, .picture = PictureId::mouse, .tabIndex = 4, .visible = false},
    reloadRow("Reload1", 5),
});

constexpr auto kMiWeb = std::to_array<ControlRow>({
    closeRow("Button2", 1, "Close window"),
    separatorRow("Separator1", 2),
    browserRow("Button5", 3, "Open in browser"),
    reloadRow("Reload", 4),
    viewerRow("Video1"),
});
// clang-format on

OSTRIK_CHECK_INVENTORY(kYoutube, OSTRIK_YOUTUBE_CONTROLS);
OSTRIK_CHECK_INVENTORY(kDonate, OSTRIK_DONATE_CONTROLS);
OSTRIK_CHECK_INVENTORY(kMiWeb, OSTRIK_MIWEB_CONTROLS);
constexpr auto kYoutubeTable = resolve(kYoutube);
constexpr auto kDonateTable = resolve(kDonate);
constexpr auto kMiWebTable = resolve(kMiWeb);

} // namespace

WebPageWindow::WebPageWindow(const Page &page, ControlTable table)
    : EventTableHost({.title = page.title, .width = kWidth, .height = kHeight}, table)
    , m_page(page)
{
    Event_Opening();
}

QString WebPageWindow::address() const
{
    return toQString(m_page.address);
}

HtmlViewer *WebPageWindow::viewer() const
{
    return controlAt<HtmlViewer>(m_page.viewer);
}

void WebPageWindow::Event_Opening()
{
    if (m_page.centresItself)
        centreOnMainScreen(*this);
    viewer()->loadURL(address());
}

void WebPageWindow::Close_Pressed()
{
    close();
}

void WebPageWindow::ViewInBrowser_Pressed()
{
    // The configured page, not whatever the viewer shows by now.
    close();
    services::showUrl(address(), owner());
}

void WebPageWindow::Reload_Pressed()
{
    viewer()->loadURL(address());
}

const WebPageWindow::Events &WebPageWindow::events()
{
    static constexpr Events table{std::array{
        Events::on<&WebPageWindow::Close_Pressed>(H::Close, Pressed),
        Events::on<&WebPageWindow::ViewInBrowser_Pressed>(H::ViewInBrowser, Pressed),
        Events::on<&WebPageWindow::Reload_Pressed>(H::Reload, Pressed),
        Events::on<&showPointingHand>(H::Close, MouseMove),
        Events::on<&showPointingHand>(H::ViewInBrowser, MouseMove),
        Events::on<&showPointingHand>(H::Reload, MouseMove),
        Events::on<&showStandardPointer>(H::Close, MouseExit),
        Events::on<&showStandardPointer>(H::ViewInBrowser, MouseExit),
        Events::on<&showStandardPointer>(H::Reload, MouseExit),
    }};
    OSTRIK_CHECK_BINDINGS(table, kYoutube, kDonate, kMiWeb);
    return table;
}

Youtube::Youtube()
    : WebPageWindow({.title = "Youtube Tutorials",
                     .address = program_info::VideoChannelURL,
                     .centresItself = false,
                     .viewer = int(Control::Video1)},
                    kYoutubeTable)
{
}

Donate::Donate()
    : WebPageWindow({.title = "Donate",
                     .address = program_info::DonationPageURL,
                     .centresItself = true,
                     .viewer = int(Control::Video1)},
                    kDonateTable)
{
}

MiWeb::MiWeb()
    : WebPageWindow({.title = "Web Site",
                     .address = program_info::MakerSiteHttpsURL,
                     .centresItself = true,
                     .viewer = int(Control::Video1)},
                    kMiWebTable)
{
}
