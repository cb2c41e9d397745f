#include "widgets/image_radio_group.h"

#include "platform/controls.h"

namespace ostrik {

void selectImageRadio(std::span<Canvas *const> group, int chosen)
{
    for (std::size_t i = 0; i < group.size(); ++i)
        group[i]->setBackdrop(int(i) == chosen ? PictureId::CheckON : PictureId::CheckOFF);
}

int selectedImageRadio(std::span<Canvas *const> group)
{
    for (std::size_t i = 0; i < group.size(); ++i)
        if (group[i]->pictureId() == PictureId::CheckON)
            return int(i);
    return -1;
}

} // namespace ostrik
