#include "app/ostrik_app.h"
#include "app/platform_choice.h"
#include "main_window/principal.h"
#include "platform/termination_signals.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    // First of all: a logout, `kill` or Ctrl+C at any time from here on ends the program
    // with its documented status, never by the signal itself.
    ostrik::catchTerminationSignals();

    // High-resolution displays are on in Qt 6; keep fractional scale factors exact.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // The web engine's shaders are not cached on disk: the program writes no files.
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);

    // The platform preferred goes to Qt as its own option, which, unlike the environment,
    // no process started from here inherits.
    std::vector<char *> arguments(argv, argv + argc);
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
