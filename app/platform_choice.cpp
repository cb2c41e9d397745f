#include "app/platform_choice.h"

namespace ostrik {

namespace {

bool isEmpty(const char *value)
{
    return value == nullptr || *value == '\0';
}

// The value of Qt's option `name` (as "-platform"), null where it is not given. Qt takes
// its options with one dash or two, and these only with a value after them.
const char *optionValue(std::span<const char *const> arguments, std::string_view name)
{
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        std::string_view argument = arguments[i] ? arguments[i] : "";
        if (argument.starts_with("--"))
            argument.remove_prefix(1);
        if (argument == name)
            return arguments[i + 1] ? arguments[i + 1] : "";
    }
    return nullptr;
}

// The platform the user chose: Qt's -platform option, else QT_QPA_PLATFORM; null for none.
const char *chosenPlatform(std::span<const char *const> arguments, const char *qpaPlatform)
{
    if (const char *option = optionValue(arguments, "-platform"))
        return option;
    return isEmpty(qpaPlatform) ? nullptr : qpaPlatform;
}

} // namespace

std::optional<std::string_view> preferredPlatforms(std::span<const char *const> arguments,
                                                   const char *qpaPlatform, const char *display)
{
    if (chosenPlatform(arguments, qpaPlatform) || isEmpty(display))
        return std::nullopt;
    return "xcb;wayland";
}

DisplayNeed displayNeed(std::span<const char *const> arguments, const char *qpaPlatform,
                        const char *display, const char *waylandDisplay)
{
    if (const char *option = optionValue(arguments, "-display"); !isEmpty(option))
        display = option;
    if (const char *chosen = chosenPlatform(arguments, qpaPlatform)) {
        if (std::string_view(chosen) != "xcb")
            return {};
        return isEmpty(display) ? DisplayNeed{DisplayCheck::NoXNamed, {}}
                                : DisplayNeed{DisplayCheck::XServer, display};
    }
    if (!isEmpty(waylandDisplay))
        return {};
    if (isEmpty(display))
        return {DisplayCheck::NoneNamed, {}};
    return {DisplayCheck::XServer, display};
}

} // namespace ostrik
