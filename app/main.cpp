#include "app/ostrik_app.h"
#include "app/platform_choice.h"
#include "main_window/principal.h"
#include "platform/termination_signals.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include <xcb/xcb.h>

namespace {

bool xServerAnswers(const std::string &display)
{
    xcb_connection_t *connection = xcb_connect(display.c_str(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// Says on standard error which display is missing where Qt would find none to start on
// (Qt aborts then, with a core dump and advice to reinstall).
bool displayIsThere(const ostrik::DisplayNeed &need)
{
    switch (need.check) {
    case ostrik::DisplayCheck::None:
        return true;
    case ostrik::DisplayCheck::NoneNamed:
        std::fputs("ostrik: no display: neither DISPLAY nor WAYLAND_DISPLAY is set\n", stderr);
        return false;
    case ostrik::DisplayCheck::NoXNamed:
        std::fputs("ostrik: no display: DISPLAY is not set\n", stderr);
        return false;
    case ostrik::DisplayCheck::XServer:
        if (const std::string display(need.display); !xServerAnswers(display)) {
            std::fprintf(stderr, "ostrik: cannot open display %s\n", display.c_str());
            return false;
        }
        return true;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // First of all: a logout, `kill` or Ctrl+C at any time from here on ends the program
    // with its documented status, never by the signal itself.
    ostrik::catchTerminationSignals();

    std::vector<char *> arguments(argv, argv + argc);
    if (!displayIsThere(ostrik::displayNeed({arguments.data(), arguments.size()},
                                            std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                                            std::getenv("WAYLAND_DISPLAY"))))
        return 1;

    // High-resolution displays are on in Qt 6; keep fractional scale factors exact.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // The web engine's shaders are not cached on disk: the program writes no files.
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);

    // The platform preferred goes to Qt as its own option, which, unlike the environment,
    // no process started from here inherits.
    std::string platformOption = "-platform";
    std::string platforms;
    if (const auto preferred
        = ostrik::preferredPlatforms({arguments.data(), arguments.size()},
                                     std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"))) {
        platforms = *preferred;
        arguments.push_back(platformOption.data());
        arguments.push_back(platforms.data());
    }
    int count = int(arguments.size());
    arguments.push_back(nullptr);

    try {
        Ostrik app(count, arguments.data());
        Principal::instance();
        return app.exec();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "ostrik: %s\n", error.what());
        return 1;
    }
}
