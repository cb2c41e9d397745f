// The logo's tooltip, Quit, the secondary windows' openers and the update check.

#include "core/placement.h"
#include "main_window/principal.h"
#include "platform/outside_world.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "widgets/program_info.h"
#include "windows/about.h"
#include "windows/update.h"
#include "windows/web_pages.h"

#include <QApplication>

#include <array>

namespace {

using namespace ostrik::program_info;
using ostrik::toQString;

struct WindowOpener
{
    SecondaryWindow window;
    ostrik::WindowGetter getter;
};

// The getter of each secondary window, in the order of SecondaryWindow.
constexpr auto kSecondaryWindows = std::to_array<WindowOpener>({
    {SecondaryWindow::About, &ostrik::getWindow<About>},
    {SecondaryWindow::Youtube, &ostrik::getWindow<Youtube>},
    {SecondaryWindow::MiWeb, &ostrik::getWindow<MiWeb>},
    {SecondaryWindow::Donate, &ostrik::getWindow<Donate>},
});

constexpr bool inEnumOrder()
{
    for (std::size_t i = 0; i < kSecondaryWindows.size(); ++i)
        if (kSecondaryWindows[i].window != SecondaryWindow(i))
            return false;
    return true;
}

static_assert(kSecondaryWindows.size() == std::size_t(SecondaryWindow::Count),
              "kSecondaryWindows needs one getter for each SecondaryWindow (principal_handlers.h)");
static_assert(inEnumOrder(), "kSecondaryWindows lists the windows in the order of SecondaryWindow");

constexpr int kProbeSuccess = 200;

} // namespace

using ostrik::services::CursorShape;

void Principal::Logo_MouseMove(QWidget *sender)
{
    ostrik::services::setCursor(sender, CursorShape::FingerPointer);
    ostrik::services::showTooltipBelowPointer(QStringLiteral("Go...!!"));
}

void Principal::Logo_MouseExit()
{
    ostrik::services::hideTooltip();
}

void Principal::Salir_Pressed()
{
    QApplication::exit(0);
}

// The target's own opening may have placed it already; this placement comes last.
void Principal::ShowModalCentered(ostrik::WindowGetter target)
{
    Principal *main = instance();
    const QRect place = main->geometry();
    ostrik::ModalWindow *window = target();
    window->setGeometry(ostrik::core::centredOver(place.x(), place.width(), window->width()),
                        ostrik::core::centredOver(place.y(), place.height(), window->height()),
                        window->width(), window->height());
    window->showModal(main);
}

void Principal::OpenSecondaryWindow(SecondaryWindow which)
{
    ShowModalCentered(kSecondaryWindows[std::size_t(which)].getter);
}

// Blocks until the probe has its answer: the probe bounds the wait itself.
void Principal::Button6_Pressed()
{
    if (ostrik::outsideWorld().probeHttpStatus(toQString(ProbeURL)) == kProbeSuccess)
        ostrik::getWindow<UPDATE>()->showModal(this);
    else
        ostrik::services::messageBox(QStringLiteral("Error: La solicitud HTTP no fue exitosa."),
                                     this);
}
