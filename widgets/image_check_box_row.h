#pragma once

#include "platform/control_row.h"

#include <array>
#include <string_view>

namespace ostrik {

// The table row of an image check box: 16 x 17, CheckOFF until chosen, a press and
// a move bound to the host's handler. `page` is that of a tab or page panel parent.
// Readers hear it as a radio button named by `caption`, checked while it shows CheckON.
constexpr ControlRow imageCheckBoxRow(std::string_view name, std::string_view parent, int left,
                                      int top, int tabIndex, HandlerRef handler,
                                      SpokenWords caption, int page = 0)
{
    using enum Event;
    return {.name = name,
            .kind = ControlKind::Canvas,
            .parent = parent,
            .page = page,
            .left = left,
            .top = top,
            .width = 16,
            .height = 17,
            .picture = PictureId::CheckOFF,
            .tabIndex = tabIndex,
            .events = {MouseDown, MouseMove},
            .handler = handler,
            .speech
            = {.as = Spoken::Choice, .caption = caption, .checkedWhen = {PictureId::CheckON}}};
}

} // namespace ostrik
