#include "platform/services.h"

#include "platform/outside_world.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QMessageBox>
#include <QScreen>
#include <QToolTip>
#include <QWidget>

namespace ostrik::services {

void setCursor(QWidget *control, CursorShape shape)
{
    switch (shape) {
    case CursorShape::Standard:
        control->setCursor(Qt::ArrowCursor);
        return;
    case CursorShape::FingerPointer:
        control->setCursor(Qt::PointingHandCursor);
        return;
    case CursorShape::Copy:
        control->setCursor(Qt::DragCopyCursor);
        return;
    }
}

QPoint mousePosition()
{
    return QCursor::pos();
}

void showTooltip(const QString &text, QPoint screenPos)
{
    QToolTip::showText(screenPos, text);
}

void showTooltipBelowPointer(const QString &text)
{
    showTooltip(text, mousePosition() + QPoint(0, 20));
}

void hideTooltip()
{
    QToolTip::hideText();
}

void messageBox(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok);
    box.exec();
}

void setClipboardText(const QString &text)
{
    QApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void showUrl(const QString &url)
{
    if (!outsideWorld().openInBrowser(url))
        messageBox(QStringLiteral("No web browser could be opened for %1").arg(url));
}

QSize mainScreenAvailableSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableSize() : QSize();
}

} // namespace ostrik::services
