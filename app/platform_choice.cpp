#include "app/platform_choice.h"

namespace ostrik {

namespace {

bool isEmpty(const char *value)
{
    return value == nullptr || *value == '\0';
}

// Qt takes its options with one dash or two, and -platform only with a value after it.
bool choosesPlatform(std::span<const char *const> arguments)
{
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        std::string_view argument = arguments[i] ? arguments[i] : "";
        if (argument.starts_with("--"))
            argument.remove_prefix(1);
        if (argument == "-platform")
            return true;
    }
    return false;
}

} // namespace

std::optional<std::string_view> preferredPlatforms(std::span<const char *const> arguments,
                                                   const char *qpaPlatform, const char *display)
{
    if (!isEmpty(qpaPlatform) || choosesPlatform(arguments) || isEmpty(display))
        return std::nullopt;
    return "xcb;wayland";
}

} // namespace ostrik
