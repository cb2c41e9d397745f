// Loaded into the program by the end-to-end tests (LD_PRELOAD), never shipped: holds its
// main thread where a test needs it busy, so that the test can tell what a signal does
// while the event loop cannot run.
//
// OSTRIK_HOLD_DIR names a folder where this and the test leave each other files;
// OSTRIK_HOLD_AT says where to hold:
//   start  at the first thing main() does with Qt, until the test makes the file "go";
//   copy   at the first copy to the clipboard (a click on a value), for good.
// Held, it makes the file "held"; then, each time the test makes "ping", it makes "pong":
// the main thread is still held after whatever the test did before.

#include <QClipboard>
#include <QGuiApplication>

#include <cstdlib>
#include <ctime>
#include <string>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool holdsAt(const char *place)
{
    const char *at = std::getenv("OSTRIK_HOLD_AT");
    return at != nullptr && std::string(at) == place && std::getenv("OSTRIK_HOLD_DIR") != nullptr;
}

std::string file(const char *name)
{
    return std::string(std::getenv("OSTRIK_HOLD_DIR")) + '/' + name;
}

void make(const char *name)
{
    const int fd = ::open(file(name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
}

bool exists(const char *name)
{
    return ::access(file(name).c_str(), F_OK) == 0;
}

// Holds the calling thread until the file "go" exists, answering pings.
void hold()
{
    make("held");
    const timespec pause{0, 10'000'000};
    while (!exists("go")) {
        if (exists("ping") && !exists("pong"))
            make("pong");
        ::nanosleep(&pause, nullptr);
    }
}

template<typename Function>
Function next(const char *symbol)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, symbol));
}

} // namespace

void QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
    Qt::HighDpiScaleFactorRoundingPolicy policy)
{
    if (holdsAt("start"))
        hold();
    using Real = void (*)(Qt::HighDpiScaleFactorRoundingPolicy);
    next<Real>("_ZN15QGuiApplication35setHighDpiScaleFactorRoundingPolicyEN2Qt32"
               "HighDpiScaleFactorRoundingPolicyE")(policy);
}

void QClipboard::setText(const QString &text, Mode mode)
{
    if (holdsAt("copy"))
        hold();
    using Real = void (*)(QClipboard *, const QString &, Mode);
    next<Real>("_ZN10QClipboard7setTextERK7QStringNS_4ModeE")(this, text, mode);
}
