#include "panels/parked_container.h"

#include <array>

namespace {

using namespace ostrik;

constexpr auto kControls = std::to_array<ControlRow>({
    {.name = "Canvas1",
     .kind = ControlKind::Canvas,
     .left = 20,
     .top = 20,
     .width = 540,
     .height = 247},
});
OSTRIK_CHECK_INVENTORY(kControls, OSTRIK_REVERB_CONTROLS);
constexpr auto kTable = resolve(kControls);

} // namespace

Reverb::Reverb()
    : Container({580, 287}, kTable)
{
}
