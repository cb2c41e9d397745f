#include "platform/services.h"

#include "platform/outside_world.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QHelpEvent>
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

// The tip stands where the pointer may go next (below the pointer is the next value of a
// column). Transparent for input, it never takes the pointer: the window under it gets the
// pointer's entry, moves and clicks as if the tip were not there.
constexpr Qt::WindowFlags kPassesThePointer = Qt::WindowTransparentForInput;

bool passesThePointer(const QWidget *tip)
{
    return tip->windowFlags().testFlags(kPassesThePointer);
}

// While it lives, gives each tooltip window that is made the flags above before its native
// window exists: set on a native window that is already there, the flag makes Qt's X11
// layer make the window again at its first show, and the new one takes the pointer. The
// stays-on-top hint, which that layer adds to every tip, is given here as well, so that
// nothing differs and the window is made only once.
class TipsPassThePointer final : public QObject
{
public:
    TipsPassThePointer() { qApp->installEventFilter(this); }
    ~TipsPassThePointer() override { qApp->removeEventFilter(this); }
    TipsPassThePointer(const TipsPassThePointer &) = delete;
    TipsPassThePointer &operator=(const TipsPassThePointer &) = delete;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish && watched->inherits("QTipLabel")) {
            auto *tip = static_cast<QWidget *>(watched);
            if (!tip->windowHandle())
                tip->overrideWindowFlags(tip->windowFlags() | kPassesThePointer
                                         | Qt::WindowStaysOnTopHint);
        }
        return false;
    }
};

// Shows a control's own tooltip text where Qt would, in a tip that passes the pointer.
class OwnTipsPassThePointer final : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *control = qobject_cast<QWidget *>(watched);
        if (event->type() != QEvent::ToolTip || !control || control->toolTip().isEmpty())
            return false;
        if (const QWidget *tip = shownTooltip(); tip && !passesThePointer(tip))
            hideTooltip();
        const TipsPassThePointer passing;
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), control->toolTip(),
                           control);
        return true;
    }
};

} // namespace

void letOwnTooltipPassThePointer(QWidget *control)
{
    static OwnTipsPassThePointer filter;
    control->installEventFilter(&filter);
}

void showTooltip(const QString &text, QPoint screenPos)
{
    // Qt reuses a tip that shows; one that Qt made for a control's own tooltip text takes
    // the pointer, so it makes way for a new one.
    if (const QWidget *tip = shownTooltip(); tip && !passesThePointer(tip))
        hideTooltip();
    {
        const TipsPassThePointer passing;
        QToolTip::showText(screenPos, text);
    }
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
