#pragma once

#include "platform/pictures.h"

class QWidget;

namespace ostrik {

struct Speech;

// Lets screen readers see the controls the program draws itself as what they are:
// a value as its caption and number with a Copy action, an image check box or a note
// family's picture button as a radio button, the logo as a link. Parked controls,
// decorations and captions that name another control are offered to no reader, and a
// parent offers its controls in the order its table reads them. A text field says what
// Qt's own line edit says, and a label's name is read piece by piece as its text, both
// cut by textPiece(). Nothing is made until a reader asks. Installed once, by the first
// host.
void installAccessibility();

// Names a control that Qt speaks for by its kind, such as a field, by the caption its
// row gives it ("Tempo, BPM"); the program's own kinds are named when a reader asks.
void nameByCaption(QWidget *control, const Speech &speech);

// Tells readers that a control's name may have changed: at once when the control
// shows, else when it next shows; nothing while no reader listens.
void announceNameChange(QWidget *control);

// Tell readers, as above, of the choices whose checked state changed: a box that showed
// or now shows the picture its state follows, and the choices that follow the page
// shown by a page panel that showed page `was` and now shows `now` (from 0).
void announcePictureChange(QWidget *box, PictureId was, PictureId now);
void announcePageChange(QWidget *pages, int was, int now);

} // namespace ostrik
