#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace ostrik {

// The Qt platform plug-ins to try, in order, when the user has chosen none. The program
// places its windows itself, which X allows and Wayland does not, so X comes first (through
// XWayland on a Wayland desktop) and Wayland serves where the X server does not answer.
// `arguments` is the command line, the program's name first; `qpaPlatform` and `display`
// are the values of QT_QPA_PLATFORM and DISPLAY, null where they are unset. Nothing is
// returned when the user has chosen (QT_QPA_PLATFORM or Qt's -platform option) or when
// there is no X display to try: then Qt's own choice stands.
std::optional<std::string_view> preferredPlatforms(std::span<const char *const> arguments,
                                                   const char *qpaPlatform, const char *display);

// What must be there before Qt is started, so that a missing display ends the program with
// a line that names it rather than with Qt's abort. Where the user has chosen no platform,
// or X alone (xcb); another platform chosen (offscreen, wayland) is Qt's to start.
enum class DisplayCheck {
    // Qt is left to it, as where a Wayland display is named to try (after X).
    None,
    // No platform chosen, and neither DISPLAY nor WAYLAND_DISPLAY names a display.
    NoneNamed,
    // X chosen, and no X display named.
    NoXNamed,
    // The X server named (`display`) must answer: there is nothing to fall back on.
    XServer,
};

struct DisplayNeed
{
    DisplayCheck check = DisplayCheck::None;
    // The X display to open: Qt's -display option, else DISPLAY (DisplayCheck::XServer).
    std::string_view display;
};

// `waylandDisplay` is the value of WAYLAND_DISPLAY, null where it is unset; the others are
// those of preferredPlatforms.
DisplayNeed displayNeed(std::span<const char *const> arguments, const char *qpaPlatform,
                        const char *display, const char *waylandDisplay);

} // namespace ostrik
