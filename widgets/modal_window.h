#pragma once

#include "platform/control_host.h"
#include "widgets/single_instance.h"

#include <QPointer>

#include <string_view>

namespace ostrik {

// A secondary window's frame: a title and a fixed size, without close, minimise
// or maximise buttons.
struct WindowFrame
{
    std::string_view title;
    int width = 0;
    int height = 0;
};

// A top-level window built from its control table in one step and shown modally
// without a parent, transient for the window it belongs to. Every way out (its buttons,
// Escape, the window manager) ends in close(); the window is deleted only once the code
// that showed it has returned, so that no handler of it, the one that closed it included,
// outlives it.
class ModalWindow : public ControlHost
{
    Q_OBJECT
public:
    // Shows the window modal to the whole application, transient for the window that
    // holds `owner`; returns once it is closed.
    void showModal(const QWidget *owner);
    bool isClosed() const { return m_closed; }
    // The window it was last shown for, while that exists.
    const QWidget *owner() const { return m_owner; }

signals:
    void closed();

protected:
    ModalWindow(const WindowFrame &frame, ControlTable table);
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_closed = false;
    bool m_modal = false;
    QPointer<const QWidget> m_owner;
};

// How openers obtain a secondary window: the getter of its class.
using WindowGetter = ModalWindow *(*)();

template<class Window>
ModalWindow *getWindow()
{
    return singleInstance<Window>();
}

// How a window below the main window opens another over the main window's centre: only
// the main window knows where it stands, so it registers its own opener, and this hands
// the target to that opener. Until one is registered, the window is shown modally where
// it stands, for no window.
using CentredOpener = void (*)(WindowGetter target);
void setCentredOpener(CentredOpener opener);
void showThroughMainWindow(WindowGetter target);

// Centres a window on the main screen's available area.
void centreOnMainScreen(QWidget &window);

} // namespace ostrik
