#pragma once

#include <QPointer>

namespace ostrik {

// The getter of a window that exists at most once: the open window, or a new one
// when none is open (a window closed and deleted earlier is made afresh).
template<class Window>
Window *singleInstance()
{
    static QPointer<Window> open;
    if (!open)
        open = new Window;
    return open;
}

} // namespace ostrik
