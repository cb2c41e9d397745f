#pragma once

#include <QWidget>

namespace ostrik {

// Every window of the program: a title bar without buttons over a window of one size.
inline constexpr Qt::WindowFlags kFixedWindowFlags
    = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Keeps a top-level window of a fixed size as it is made: window managers are asked for a
// title bar and a border that offer nothing but moving it, and where one still maximises
// the window or makes it full screen, the window goes back to its own size.
void keepFixedFrame(QWidget &window);

} // namespace ostrik
