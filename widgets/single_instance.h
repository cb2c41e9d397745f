#pragma once

#include <QPointer>

namespace ostrik {

// The getter of a window that exists at most once: the open window, or a new one
// when none is open. A window counts as gone from the moment it is closed (its
// isClosed()), although it is deleted only later.
template<class Window>
Window *singleInstance()
{
    static QPointer<Window> open;
    if (!open || open->isClosed())
        open = new Window;
    return open;
}

} // namespace ostrik
