#include "app/ostrik_app.h"
#include "main_window/principal.h"

#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    // High-resolution displays are on in Qt 6; keep fractional scale factors exact.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // The web engine's shaders are not cached on disk: the program writes no files.
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
    try {
        Ostrik app(argc, argv);
        Principal::instance();
        return app.exec();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "ostrik: %s\n", error.what());
        return 1;
    }
}
