#pragma once

#include <QWidget>

namespace ostrik {

// Every window of the program: a title bar without buttons over a window of one size.
inline constexpr Qt::WindowFlags kFixedWindowFlags
    = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// A secondary window: the same frame, as a dialog, which is what X window managers keep with
// the window it belongs to (Qt writes WM_TRANSIENT_FOR for dialogs only).
inline constexpr Qt::WindowFlags kFixedDialogFlags
    = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Makes a dialog transient for the window that holds `owner` (none: for no window), so that
// window managers minimise, restore and raise the two together. Takes effect when the
// dialog is next shown.
void setOwner(QWidget &dialog, const QWidget *owner);

// Keeps a top-level window of a fixed size as it is made: window managers are asked for a
// title bar and a border that offer nothing but moving it, and where one still maximises
// the window or makes it full screen, the window goes back to its own size.
void keepFixedFrame(QWidget &window);

} // namespace ostrik
