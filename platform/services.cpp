#include "platform/services.h"

#include "core/placement.h"
#include "platform/outside_world.h"
#include "platform/window_frame.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QHelpEvent>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QToolTip>
#include <QWindow>
#include <QWidget>

#include <optional>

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
    return {core::keptWithin(wanted.x(), size.width(), area.x(), area.width()),
            core::keptWithin(wanted.y(), size.height(), area.y(), area.height())};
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

// Qt's showText, in a tip that passes the pointer. Qt reuses a tip that shows; one that
// takes the pointer makes way for a new one.
void showPassingTip(QPoint at, const QString &text, QWidget *control = nullptr)
{
    if (const QWidget *tip = shownTooltip(); tip && !passesThePointer(tip))
        hideTooltip();
    const TipsPassThePointer passing;
    QToolTip::showText(at, text, control);
}

// Shows a control's own tooltip text where Qt would, in a tip that passes the pointer.
class OwnTipsPassThePointer final : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *control = qobject_cast<QWidget *>(watched);
        if (event->type() != QEvent::ToolTip || !control || control->toolTip().isEmpty())
            return false;
        showPassingTip(static_cast<QHelpEvent *>(event)->globalPos(), control->toolTip(), control);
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
    showPassingTip(screenPos, text);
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

namespace {

// Where a window of `size` inside a frame of `frame` stands centred over the window of
// `owner`, frame and all moved back onto the screen that window is on where it would stick
// out; in the middle of the main screen for no owner.
QPoint placedOver(const QWidget *owner, QSize size, QMargins frame)
{
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const QRect over = owner ? owner->window()->geometry() : area;
    const QPoint centred(core::centredOver(over.x(), over.width(), size.width()),
                         core::centredOver(over.y(), over.height(), size.height()));
    const QRect framed = QRect(centred, size).marginsAdded(frame);
    return {core::keptWithin(framed.x(), framed.width(), area.x(), area.width()) + frame.left(),
            core::keptWithin(framed.y(), framed.height(), area.y(), area.height()) + frame.top()};
}

// A message box that belongs to a window: it stands over it and is transient for it.
class OwnedMessageBox final : public QMessageBox
{
public:
    OwnedMessageBox()
        : QMessageBox(QMessageBox::NoIcon, QApplication::applicationDisplayName(), QString(),
                      QMessageBox::Ok)
    {
    }

    void setOwnerWindow(const QWidget *owner)
    {
        m_owner = owner ? owner->window() : nullptr;
        setOwner(*this, m_owner);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        // Here the box takes the size of its text and stands where Qt's rules put it.
        QMessageBox::showEvent(event);
        // The frame is known once the box has been shown.
        const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        setGeometry(QRect(placedOver(m_owner, size(), frame), size()));
    }

private:
    QPointer<const QWidget> m_owner;
};

// The box every message reuses. Each new box would bring palettes of its own, under
// which the style caches the pictures of its frame and button anew (about 18 KB a box,
// kept until the style's cache is full); the kept box paints from what it cached first.
QPointer<OwnedMessageBox> &keptBox()
{
    static QPointer<OwnedMessageBox> box;
    return box;
}

void deleteKeptBox()
{
    delete keptBox();
}

} // namespace

void messageBox(const QString &text, const QWidget *owner)
{
    QPointer<OwnedMessageBox> &kept = keptBox();
    if (!kept) {
        kept = new OwnedMessageBox;
        qAddPostRoutine(&deleteKeptBox);
    }
    // A message asked for while the kept box is up gets a box of its own.
    std::optional<OwnedMessageBox> another;
    OwnedMessageBox *box = kept->isVisible() ? &another.emplace() : kept.data();
    box->setText(text);
    box->setOwnerWindow(owner);
    box->exec();
}

void setClipboardText(const QString &text)
{
    QApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void showUrl(const QString &url, const QWidget *owner)
{
    if (!outsideWorld().openInBrowser(url))
        messageBox(QStringLiteral("No web browser could be opened for %1").arg(url), owner);
}

QSize mainScreenAvailableSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableSize() : QSize();
}

} // namespace ostrik::services
