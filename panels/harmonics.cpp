#include "panels/harmonics.h"

#include <array>

namespace {

using namespace ostrik;

// The background carries every legend of the panel, the captions of the four
// harmonics that the main window shows over it included.
constexpr std::array<ControlRow, 1> kControls = {{
    {.name = "Canvas1",
     .kind = ControlKind::Canvas,
     .width = 598,
     .height = 309,
     .picture = PictureId::Harmonics_},
}};
OSTRIK_CHECK_INVENTORY(kControls, OSTRIK_HARMONICS_CONTROLS);
constexpr auto kTable = resolve(kControls);

} // namespace

Harmonics::Harmonics()
    : Container({598, 309}, kTable)
{
}
