#include "widgets/value_label.h"

#include "core/value_label.h"
#include "platform/controls.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "widgets/label_text.h"

namespace ostrik {

namespace {

using services::CursorShape;

Label *labelOf(const ControlEvent &event)
{
    return static_cast<Label *>(event.sender);
}

ValueLabelVariant variantOf(const ControlEvent &event)
{
    return event.arg<ValueLabelVariant>();
}

bool isHarmonic(ValueLabelVariant variant)
{
    return variant == ValueLabelVariant::Harmonic || variant == ValueLabelVariant::FirstHarmonic;
}

void showTooltip()
{
    static const QString tooltip = toQString(kCopyHint);
    services::showTooltipBelowPointer(tooltip);
}

} // namespace

void CopyLabelValue(const Label *label)
{
    services::setClipboardText(toQString(core::copyLabelValueText(textOf(label))));
}

void valueLabelPressed(const ControlEvent &event)
{
    if (isHarmonic(variantOf(event)))
        services::setCursor(event.sender, CursorShape::Copy);
    CopyLabelValue(labelOf(event));
}

void valueLabelMoved(const ControlEvent &event)
{
    services::setCursor(event.sender, CursorShape::FingerPointer);
    if (variantOf(event) == ValueLabelVariant::TooltipOnMove)
        showTooltip();
    labelOf(event)->setTextColour(kValueHoverColour);
}

void valueLabelEntered(const ControlEvent &event)
{
    if (variantOf(event) != ValueLabelVariant::OwnTooltip)
        showTooltip();
}

void valueLabelLeft(const ControlEvent &event)
{
    const ValueLabelVariant variant = variantOf(event);
    const bool hideLast = variant == ValueLabelVariant::TooltipHiddenLast;
    const bool ownTooltip = variant == ValueLabelVariant::OwnTooltip;
    if (!hideLast && !ownTooltip)
        services::hideTooltip();
    services::setCursor(event.sender, CursorShape::Standard);
    const bool orange = variant == ValueLabelVariant::FirstHarmonic || ownTooltip;
    labelOf(event)->setTextColour(orange ? kFirstHarmonicColour : kValueRestColour);
    if (hideLast)
        services::hideTooltip();
}

void valueLabelReleased(const ControlEvent &event)
{
    services::setCursor(event.sender, CursorShape::Standard);
}

} // namespace ostrik
