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

namespace {

// The application's one tooltip while it shows, else nullptr.
QWidget *shownTooltip()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->inherits("QTipLabel") && window->isVisible())
            return window;
    return nullptr;
}

// Where a tip of `size` stands with its top left at `wanted`, moved back inside the
// screen where it would stick out of it.
QPoint keptOnScreen(QPoint wanted, QSize size)
{
    const QScreen *screen = QGuiApplication::screenAt(wanted);
    if (!screen)
        return wanted;
    const QRect area = screen->geometry();
    return {qBound(area.left(), wanted.x(), qMax(area.left(), area.right() + 1 - size.width())),
            qBound(area.top(), wanted.y(), qMax(area.top(), area.bottom() + 1 - size.height()))};
}

} // namespace

void showTooltip(const QString &text, QPoint screenPos)
{
    QToolTip::showText(screenPos, text);
    // Qt puts the tip a cursor's height and two pixels away from the position it is
    // given, and leaves a tip whose text is unchanged where it stands. The tip's top
    // left belongs at the position itself, also when it is shown again further on.
    if (QWidget *tip = shownTooltip())
        tip->move(keptOnScreen(screenPos, tip->frameSize()));
}

void showTooltipBelowPointer(const QString &text)
{
    showTooltip(text, mousePosition() + QPoint(0, 20));
}

void hideTooltip()
{
    // Qt's own hiding only starts a timer, and a tip shown again with the same text
    // before it runs out stays as it is until the timer removes it. Closed at once,
    // the tip is gone as the pointer leaves, and the next show makes a new one.
    if (QWidget *tip = shownTooltip()) {
        tip->close();
        tip->deleteLater();
    }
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
