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

} // namespace ostrik
