#include "widgets/pointer_feedback.h"

#include "platform/control_host.h"
#include "platform/services.h"

namespace ostrik {

void showPointingHand(const ControlEvent &event)
{
    services::setCursor(event.sender, services::CursorShape::FingerPointer);
}

void showStandardPointer(const ControlEvent &event)
{
    services::setCursor(event.sender, services::CursorShape::Standard);
}

} // namespace ostrik
