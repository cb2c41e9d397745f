#include "widgets/image_radio_group.h"

#include "platform/controls.h"

namespace ostrik {

void selectImageRadio(std::span<Canvas *const> group, int chosen)
{
    for (std::size_t i = 0; i < group.size(); ++i)
        group[i]->setBackdrop(int(i) == chosen ? Pictures::CheckON() : Pictures::CheckOFF());
}

int selectedImageRadio(std::span<Canvas *const> group)
{
    const Picture *on = Pictures::CheckON();
    for (std::size_t i = 0; i < group.size(); ++i)
        if (on && group[i]->backdrop() == on)
            return int(i);
    return -1;
}

} // namespace ostrik
