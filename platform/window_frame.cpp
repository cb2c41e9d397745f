#include "platform/window_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace ostrik {

namespace {

// The Motif window manager hints: which of them are given, what the frame may offer
// (functions) and what it draws (decorations).
constexpr std::uint32_t kGivesFunctions = 1u << 0;
constexpr std::uint32_t kGivesDecorations = 1u << 1;
constexpr std::uint32_t kMayMove = 1u << 2;
constexpr std::uint32_t kDrawsBorder = 1u << 1;
constexpr std::uint32_t kDrawsTitle = 1u << 3;

xcb_atom_t motifHintsAtom(xcb_connection_t *connection)
{
    constexpr std::string_view name = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(name.size()), name.data()),
        nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Qt's X plug-in gives the functions alone for a title bar without buttons, which leaves
// the decorations to the window manager, and some managers read only those for their
// buttons. Given both, a manager that honours either draws a title bar and a border that
// offer nothing but moving the window. Written before the window is mapped, after Qt has
// written its own.
void writeFrameHints(const QWidget &window)
{
    // Other platforms may answer for X too, without a connection.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (QGuiApplication::platformName() != u"xcb" || !connection)
        return;
    static const xcb_atom_t atom = motifHintsAtom(connection);
    if (atom == XCB_ATOM_NONE)
        return;
    // Flags, functions, decorations, input mode, status.
    const std::array<std::uint32_t, 5> hints{kGivesFunctions | kGivesDecorations, kMayMove,
                                             kDrawsBorder | kDrawsTitle, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), atom, atom,
                        32, std::uint32_t(hints.size()), hints.data());
    xcb_flush(connection);
}

class FixedFrame : public QObject
{
public:
    explicit FixedFrame(QWidget &window)
        : QObject(&window)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show)
            writeFrameHints(*window);
        else if (event->type() == QEvent::WindowStateChange && (window->windowState() & kResized))
            // After the change has been handled, not inside it.
            QMetaObject::invokeMethod(
                window, [window] { window->setWindowState(window->windowState() & ~kResized); },
                Qt::QueuedConnection);
        return false;
    }

private:
    static constexpr Qt::WindowStates kResized = Qt::WindowMaximized | Qt::WindowFullScreen;
};

} // namespace

void keepFixedFrame(QWidget &window)
{
    new FixedFrame(window);
}

} // namespace ostrik
