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

// A modal message box with one text and one button.
void messageBox(const QString &text);

void setClipboardText(const QString &text);

// Opens an address in the default browser; when no browser can be opened, a message
// box says so and names the address.
void showUrl(const QString &url);

QSize mainScreenAvailableSize();

} // namespace ostrik::services
