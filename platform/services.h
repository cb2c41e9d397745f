#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;

// The desktop services the program uses: cursors, tooltips, message boxes, the
// clipboard, the default browser and the main screen.
namespace ostrik::services {

enum class CursorShape { Standard, FingerPointer, Copy };
void setCursor(QWidget *control, CursorShape shape);

QPoint mousePosition(); // screen coordinates
// Shows the application's one tooltip with its top left at a screen position (kept
// on the screen), replacing any tooltip shown before.
void showTooltip(const QString &text, QPoint screenPos);
// Shows the tooltip 20 pixels below the pointer, at the pointer's x.
void showTooltipBelowPointer(const QString &text);
// Hides the tooltip at once.
void hideTooltip();
// Lets the tip that Qt shows for the control's own tooltip text pass the pointer too.
void letOwnTooltipPassThePointer(QWidget *control);

// A modal message box with one text and one button, centred over the window that holds
// `owner`, as far as that window's screen allows, and transient for that window. With no
// owner it stands in the middle of the main screen.
void messageBox(const QString &text, const QWidget *owner);

void setClipboardText(const QString &text);

// Opens an address in the default browser; when no browser can be opened, a message
// box over the window of `owner` says so and names the address.
void showUrl(const QString &url, const QWidget *owner);

QSize mainScreenAvailableSize();

} // namespace ostrik::services
