#include "platform/termination_signals.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace ostrik {

namespace {

constexpr std::array kSignals{SIGHUP, SIGINT, SIGTERM};
constexpr int kSignalledStatus = 128;

// A handler may do little more than write: it hands its signal's number through this
// socket pair ([1] to [0]) to the event loop, which ends the program.
int g_wake[2] = {-1, -1};
std::array<bool, kSignals.size()> g_ignored{};
// Set by the first signal caught; any thread may take a signal.
std::atomic<bool> g_caught{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the handler reads it");

void onSignal(int number)
{
    if (g_caught.exchange(true))
        ::_exit(kSignalledStatus + number);
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(g_wake[1], &byte, 1);
    errno = saved;
}

void installHandlers()
{
    struct sigaction action
    {
    };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (!g_ignored[i])
            ::sigaction(kSignals[i], &action, nullptr);
    }
}

// Reads the first signal and ends every event loop with its status, once.
void endTheProgram(QSocketNotifier *notifier)
{
    unsigned char number = 0;
    if (::read(g_wake[0], &number, 1) != 1)
        return;
    notifier->setEnabled(false);
    QCoreApplication::exit(kSignalledStatus + number);
}

} // namespace

void catchTerminationSignals()
{
    if (g_wake[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_wake) != 0)
        return;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        struct sigaction current
        {
        };
        g_ignored[i]
            = ::sigaction(kSignals[i], nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
    }
    installHandlers();
}

void endOnTerminationSignals()
{
    static QPointer<QSocketNotifier> notifier;
    catchTerminationSignals();
    if (g_wake[0] < 0)
        return;
    if (!notifier) {
        notifier
            = new QSocketNotifier(g_wake[0], QSocketNotifier::Read, QCoreApplication::instance());
        QSocketNotifier *watcher = notifier;
        QObject::connect(watcher, &QSocketNotifier::activated, watcher,
                         [watcher] { endTheProgram(watcher); });
    }
}

} // namespace ostrik
