// A host's bindings checked against its control table (OSTRIK_CHECK_BINDINGS), built by the
// tests of tests/compile/CMakeLists.txt and never with the program: as it stands it compiles;
// with OSTRIK_BINDINGS_STALE_FAMILY no row binds the family Hover, as after its control was
// bound to another family, and with OSTRIK_BINDINGS_STALE_ENTRY the table binds a move of the
// family Press that no row binds. Each of those must fail the build, naming what is stale.

#include "platform/event_table.h"

#include <array>

namespace {

enum class DemoHandler : int { None = 0, Press, Hover, Count };

struct Demo
{
    void press() {}
    void hover() {}
};

using Events = ostrik::EventTable<Demo, DemoHandler>;
using enum ostrik::Event;

constexpr auto kRows = std::to_array<ostrik::ControlRow>({
    {.name = "Button",
     .kind = ostrik::ControlKind::PushButton,
     .events = {Pressed},
     .handler = DemoHandler::Press},
#ifndef OSTRIK_BINDINGS_STALE_FAMILY
    {.name = "Label",
     .kind = ostrik::ControlKind::Label,
     .events = {MouseMove},
     .handler = DemoHandler::Hover},
#endif
});

constexpr Events kEvents{std::array{
    Events::on<&Demo::press>(DemoHandler::Press, Pressed),
#ifdef OSTRIK_BINDINGS_STALE_ENTRY
    Events::on<&Demo::hover>(DemoHandler::Press, MouseMove),
#endif
    Events::on<&Demo::hover>(DemoHandler::Hover, MouseMove),
}};
OSTRIK_CHECK_BINDINGS(kEvents, kRows);

} // namespace
