#pragma once

#include "platform/control_row.h"

#include <array>

// The compressor page's background as laid out, in the panel's coordinates: the
// canvas stands a little into the panel, which is larger than the picture. It reaches
// far enough right for the row bands to hold the units after the right-hand values.
namespace fondo_comp_layout {

inline constexpr auto kControls = std::to_array<ostrik::ControlRow>({
    {.name = "Canvas1",
     .kind = ostrik::ControlKind::Canvas,
     .left = 2,
     .top = 3,
     .width = 417,
     .height = 294,
     .picture = ostrik::PictureId::FondoTABComp},
});

inline constexpr auto kTable = ostrik::resolve(kControls);

} // namespace fondo_comp_layout
