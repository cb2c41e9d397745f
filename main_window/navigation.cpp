// The header's links and messages, the buttons' pointing hand and Quit.

#include "main_window/principal.h"
#include "platform/services.h"

#include <QApplication>

namespace {

const QString kMakerSiteUrl = QStringLiteral("http://telvanoraudio.com/");
const QString kMakerMessage = QStringLiteral("Telvanor Audio - Ostrik v1.0.1");
const QString kCopyright = QStringLiteral("© 2026 Telvanor Audio. All rights reserved.");

} // namespace

using ostrik::services::CursorShape;

void Principal::Logo_MouseDown()
{
    ostrik::services::showUrl(kMakerSiteUrl);
}

void Principal::Logo_MouseMove(QWidget *sender)
{
    ostrik::services::setCursor(sender, CursorShape::FingerPointer);
    ostrik::services::showTooltipBelowPointer(QStringLiteral("Go...!!"));
}

void Principal::Logo_MouseExit()
{
    ostrik::services::hideTooltip();
}

void Principal::Label1_MouseDown()
{
    ostrik::services::messageBox(kMakerMessage);
}

void Principal::Label25_MouseDown()
{
    ostrik::services::messageBox(kMakerMessage + QStringLiteral(" - ") + kCopyright);
}

void Principal::Label24_MouseDown()
{
    ostrik::services::showUrl(kMakerSiteUrl);
}

void Principal::Salir_Pressed()
{
    QApplication::exit(0);
}

void Principal::ShowPointingHand(QWidget *sender)
{
    ostrik::services::setCursor(sender, CursorShape::FingerPointer);
}
