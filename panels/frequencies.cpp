#include "panels/frequencies.h"

#include <array>

namespace {

using namespace ostrik;

// The background carries the legends of the note, octave and numbering boxes; it is
// wider and lower than the panel, which shows only what lies inside its own bounds.
constexpr std::array<ControlRow, 1> kControls = {{
    {.name = "Frecuencias_EQ",
     .kind = ControlKind::Canvas,
     .width = 607,
     .height = 308,
     .picture = PictureId::Frecuencias},
}};
OSTRIK_CHECK_INVENTORY(kControls, OSTRIK_FREQUENCIES_CONTROLS);
constexpr auto kTable = resolve(kControls);

} // namespace

Frequencies::Frequencies()
    : Container({598, 309}, kTable)
{
}
