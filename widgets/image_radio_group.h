#pragma once

#include <span>

namespace ostrik {

class Canvas;

// A set of image check boxes of which only the chosen one shows CheckON. The
// pictures are the only record of the choice.
void selectImageRadio(std::span<Canvas *const> group, int chosen);

// The member that shows CheckON, -1 when none does.
int selectedImageRadio(std::span<Canvas *const> group);

} // namespace ostrik
