// Which Qt platform the program asks for when the user has chosen none.

#include "app/platform_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct Case
{
    const char *what;
    std::vector<const char *> arguments;
    const char *qpaPlatform;
    const char *display;
    std::optional<std::string> expected;
};

const std::optional<std::string> kXFirst = "xcb;wayland";
const std::optional<std::string> kQtChooses = std::nullopt;

TEST(PreferredPlatforms, XFirstUnlessTheUserChoseOrThereIsNoDisplay)
{
    // clang-format off
    const Case cases[] = {
        {"an X display, nothing chosen", {"ostrik"}, nullptr, ":0", kXFirst},
        {"Qt's other options", {"ostrik", "-reverse", "-platformtheme", "gtk3"}, nullptr, ":1", kXFirst},
        {"an empty QT_QPA_PLATFORM", {"ostrik"}, "", ":0", kXFirst},
        {"-platform without a value", {"ostrik", "-platform"}, nullptr, ":0", kXFirst},
        {"the program's name is no option", {"-platform", "wayland"}, nullptr, ":0", kXFirst},
        {"QT_QPA_PLATFORM", {"ostrik"}, "wayland", ":0", kQtChooses},
        {"-platform", {"ostrik", "-platform", "wayland"}, nullptr, ":0", kQtChooses},
        {"--platform", {"ostrik", "--platform", "offscreen"}, nullptr, ":0", kQtChooses},
        {"-platform after others", {"ostrik", "-reverse", "-platform", "xcb"}, nullptr, ":0", kQtChooses},
        {"no DISPLAY", {"ostrik"}, nullptr, nullptr, kQtChooses},
        {"an empty DISPLAY", {"ostrik"}, nullptr, "", kQtChooses},
    };
    // clang-format on
    for (const Case &c : cases) {
        const auto chosen = ostrik::preferredPlatforms(c.arguments, c.qpaPlatform, c.display);
        EXPECT_EQ(chosen ? std::optional<std::string>(*chosen) : std::nullopt, c.expected)
            << c.what;
    }
}

struct NeedCase
{
    const char *what;
    std::vector<const char *> arguments;
    const char *qpaPlatform;
    const char *display;
    const char *waylandDisplay;
    ostrik::DisplayCheck check;
    std::string expectedDisplay;
};

// Where Qt would abort for want of a display, the program says which is missing instead.
TEST(DisplayNeed, NamesTheDisplayQtWouldFailOn)
{
    using enum ostrik::DisplayCheck;
    // clang-format off
    const NeedCase cases[] = {
        {"nothing named", {"ostrik"}, nullptr, nullptr, nullptr, NoneNamed, ""},
        {"both empty", {"ostrik"}, "", "", "", NoneNamed, ""},
        {"an X display alone", {"ostrik"}, nullptr, ":77", nullptr, XServer, ":77"},
        {"Qt's -display option", {"ostrik", "-display", ":5"}, nullptr, nullptr, nullptr, XServer, ":5"},
        {"--display over DISPLAY", {"ostrik", "--display", ":5"}, nullptr, ":0", nullptr, XServer, ":5"},
        {"-display without a value", {"ostrik", "-display"}, nullptr, ":0", nullptr, XServer, ":0"},
        {"Wayland to fall back on", {"ostrik"}, nullptr, ":77", "wayland-0", None, ""},
        {"Wayland alone", {"ostrik"}, nullptr, nullptr, "wayland-0", None, ""},
        {"QT_QPA_PLATFORM offscreen", {"ostrik"}, "offscreen", nullptr, nullptr, None, ""},
        {"QT_QPA_PLATFORM wayland", {"ostrik"}, "wayland", ":77", nullptr, None, ""},
        {"-platform", {"ostrik", "-platform", "offscreen"}, nullptr, nullptr, nullptr, None, ""},
        {"X chosen", {"ostrik"}, "xcb", ":77", "wayland-0", XServer, ":77"},
        {"X chosen, -display", {"ostrik", "-display", ":5"}, "xcb", ":77", nullptr, XServer, ":5"},
        {"X chosen, no display", {"ostrik"}, "xcb", nullptr, "wayland-0", NoXNamed, ""},
        {"-platform xcb over QT_QPA_PLATFORM", {"ostrik", "-platform", "xcb"}, "offscreen", ":77", nullptr, XServer, ":77"},
        {"-platform offscreen over QT_QPA_PLATFORM", {"ostrik", "-platform", "offscreen"}, "xcb", nullptr, nullptr, None, ""},
        {"a list that begins with X", {"ostrik"}, "xcb;wayland", nullptr, nullptr, None, ""},
    };
    // clang-format on
    for (const NeedCase &c : cases) {
        const ostrik::DisplayNeed need
            = ostrik::displayNeed(c.arguments, c.qpaPlatform, c.display, c.waylandDisplay);
        EXPECT_EQ(need.check, c.check) << c.what;
        EXPECT_EQ(std::string(need.display), c.expectedDisplay) << c.what;
    }
}

} // namespace
