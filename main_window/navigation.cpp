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

// In the order of SecondaryWindow.
constexpr std::array<ostrik::WindowGetter, 4> kSecondaryWindows{
    &ostrik::getWindow<About>, &ostrik::getWindow<Youtube>, &ostrik::getWindow<MiWeb>,
    &ostrik::getWindow<Donate>};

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
    ShowModalCentered(kSecondaryWindows[std::size_t(which)]);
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
