#include "panels/fondo_comp.h"

#include <array>

namespace {

using namespace ostrik;

constexpr std::array<ControlRow, 1> kControls = {{
    {.name = "Canvas1",
     .kind = ControlKind::Canvas,
     .left = 2,
     .top = 3,
     .width = 413,
     .height = 294,
     .picture = PictureId::FondoTABComp},
}};
OSTRIK_CHECK_INVENTORY(kControls, OSTRIK_FONDOCOMP_CONTROLS);
constexpr auto kTable = resolve(kControls);

} // namespace

FondoCOMP::FondoCOMP()
    : Container({416, 302}, kTable, Shown::No)
{
}
