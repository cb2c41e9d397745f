#pragma once

#include "platform/control_host.h"
#include "widgets/value_label_row.h"

namespace ostrik {

class Label;

// Puts the number a label shows on the clipboard, as the core writes it.
void CopyLabelValue(const Label *label);

// The value-label behaviour, one function per bound event; each reads the label's
// variant from its row.
void valueLabelPressed(const ControlEvent &event);
void valueLabelMoved(const ControlEvent &event);
void valueLabelEntered(const ControlEvent &event);
void valueLabelLeft(const ControlEvent &event);
void valueLabelReleased(const ControlEvent &event);

} // namespace ostrik
