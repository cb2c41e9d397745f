#include "panels/reverb.h"

#include <array>

namespace {

using namespace ostrik;

constexpr std::array<ControlRow, 1> kControls = {{
    {.name = "Canvas1",
     .kind = ControlKind::Canvas,
     .left = 20,
     .top = 20,
     .width = 540,
     .height = 247,
     .transparent = true},
}};

} // namespace

Reverb::Reverb()
{
    resize(580, 287);
    createControls(kControls);
}
