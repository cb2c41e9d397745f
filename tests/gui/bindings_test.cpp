// The events each value label of the main window reacts to follow from its variant.
// What each event then does is tested on the running window (value_label_test.cpp).

#include "event_names.h"
#include "main_window/principal_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using enum ostrik::Event;
using ostrik::EventSet;
using ostrik::ValueLabelVariant;

// The tooltip shows on entering unless it follows every move, and only the first
// harmonic reacts to a release, which restores its pointer.
EventSet eventsOf(ValueLabelVariant variant)
{
    switch (variant) {
    case ValueLabelVariant::TooltipOnMove:
        return {MouseDown, MouseMove, MouseExit};
    case ValueLabelVariant::FirstHarmonic:
        return {MouseDown, MouseMove, MouseEnter, MouseExit, MouseUp};
    case ValueLabelVariant::TooltipOnEnter:
    case ValueLabelVariant::TooltipHiddenLast:
    case ValueLabelVariant::Harmonic:
    case ValueLabelVariant::OwnTooltip:
        break;
    }
    return {MouseDown, MouseMove, MouseEnter, MouseExit};
}

TEST(PrincipalBindings, ValueLabelsReactToTheEventsOfTheirVariant)
{
    for (const ostrik::ControlRow &row : kPrincipalControls) {
        if (row.handler.family != int(PrincipalHandler::ValueLabel))
            continue;
        SCOPED_TRACE(std::string(row.name));
        EXPECT_EQ(row.events, eventsOf(static_cast<ValueLabelVariant>(row.handler.arg)));
    }
}

} // namespace
