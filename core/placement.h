#pragma once

namespace ostrik::core {

// Origin that centres a window of `size` on an available extent placed at 0:
// (available - size) * 0.5, truncated toward zero; negative results are kept.
int centredOrigin(int available, int size);

// Origin that centres a target of `targetSize` over a window at `origin` of `size`:
// (size * 0.5 + origin) - targetSize * 0.5 in Double, truncated toward zero.
int centredOver(int origin, int size, int targetSize);

// Origin of a window of `size` moved as little as it takes to lie within an area of
// `areaSize` at `areaOrigin`; a window larger than the area starts where the area does,
// so that its top (its title) or its left stays in the area.
int keptWithin(int origin, int size, int areaOrigin, int areaSize);

} // namespace ostrik::core
