#pragma once

namespace ostrik {

struct ControlEvent;

// Pointer feedback that windows and panels bind to their buttons, links and boxes.
void showPointingHand(const ControlEvent &event);
void showStandardPointer(const ControlEvent &event);

} // namespace ostrik
