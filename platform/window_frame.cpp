#include "platform/window_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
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

// The X connection, on X only: other platforms may answer for X too, without one.
xcb_connection_t *xConnection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    return QGuiApplication::platformName() == u"xcb" ? connection : nullptr;
}

// The atom of the Motif hints. The server is asked when the first window with a fixed
// frame is made and the answer read when it shows: by then it has arrived, and showing
// does not wait for a round trip to the server.
class MotifHintsAtom
{
public:
    static void ask(xcb_connection_t *connection)
    {
        if (!s_asked) {
            constexpr std::string_view name = "_MOTIF_WM_HINTS";
            s_cookie = xcb_intern_atom(connection, 0, std::uint16_t(name.size()), name.data());
            s_asked = true;
        }
    }

    static xcb_atom_t answer(xcb_connection_t *connection)
    {
        ask(connection);
        if (!s_answered) {
            xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, s_cookie, nullptr);
            s_atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            std::free(reply);
            s_answered = true;
        }
        return s_atom;
    }

private:
    static inline bool s_asked = false;
    static inline bool s_answered = false;
    static inline xcb_intern_atom_cookie_t s_cookie{};
    static inline xcb_atom_t s_atom = XCB_ATOM_NONE;
};

// Qt's X plug-in gives the functions alone for a title bar without buttons, which leaves
// the decorations to the window manager, and some managers read only those for their
// buttons. Given both, a manager that honours either draws a title bar and a border that
// offer nothing but moving the window. Written before the window is mapped, after Qt has
// written its own.
void writeFrameHints(const QWidget &window)
{
    xcb_connection_t *connection = xConnection();
    if (!connection)
        return;
    const xcb_atom_t atom = MotifHintsAtom::answer(connection);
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
        if (xcb_connection_t *connection = xConnection())
            MotifHintsAtom::ask(connection);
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

void setOwner(QWidget &dialog, const QWidget *owner)
{
    QWindow *parent = owner ? owner->window()->windowHandle() : nullptr;
    if (parent || dialog.windowHandle()) {
        dialog.winId(); // the native window, which holds the transient parent
        dialog.windowHandle()->setTransientParent(parent);
    }
}

void keepFixedFrame(QWidget &window)
{
    new FixedFrame(window);
}

} // namespace ostrik
