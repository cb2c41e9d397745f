#include "platform/http_probe.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ostrik {

namespace {

using Clock = std::chrono::steady_clock;

// A peer that never ends its header block must not make us keep its bytes.
constexpr std::size_t kMaxHeadBytes = 64 * 1024;
constexpr std::size_t kReadChunk = 16 * 1024;
// Keeps the clock arithmetic far from overflow whatever limits a caller passes.
constexpr std::chrono::milliseconds kLongestLimit = std::chrono::hours(24);

std::chrono::milliseconds bounded(std::chrono::milliseconds limit)
{
    return std::clamp(limit, std::chrono::milliseconds(0), kLongestLimit);
}

// When the wait in progress gives up: the inactivity period restarts on every sign of
// progress, the total cap never does.
class Deadline
{
public:
    explicit Deadline(const HttpProbeLimits &limits)
        : m_inactivity(bounded(limits.inactivity))
        , m_lastProgress(Clock::now())
        , m_end(m_lastProgress + bounded(limits.total))
    {
    }

    void progress() { m_lastProgress = Clock::now(); }

    // What poll() may wait, in milliseconds; 0 once the time is up.
    int millisecondsLeft() const
    {
        const auto next = std::min(m_lastProgress + m_inactivity, m_end);
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now());
        return static_cast<int>(
            std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, INT_MAX));
    }

private:
    std::chrono::milliseconds m_inactivity;
    Clock::time_point m_lastProgress;
    Clock::time_point m_end;
};

class Socket
{
public:
    explicit Socket(int fd = -1)
        : m_fd(fd)
    {
    }
    Socket(Socket &&other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
    {
    }
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    int fd() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }

private:
    int m_fd;
};

// True when the socket is ready for `events` (or has failed) before the deadline.
bool waitFor(int fd, short events, const Deadline &deadline)
{
    for (;;) {
        const int wait = deadline.millisecondsLeft();
        if (wait == 0)
            return false;
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, wait);
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

// The resolver has no time-out of its own that we control, so it runs on a thread of
// its own which is left behind if it outlasts the deadline; the shared state outlives
// whichever side finishes last.
struct Lookup
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    addrinfo *addresses = nullptr;

    ~Lookup()
    {
        if (addresses)
            ::freeaddrinfo(addresses);
    }
};

std::shared_ptr<Lookup> resolve(const std::string &host, quint16 port, const Deadline &deadline)
{
    auto lookup = std::make_shared<Lookup>();
    try {
        std::thread([lookup, host, service = std::to_string(port)] {
            addrinfo hints{};
            hints.ai_family = AF_UNSPEC;
            hints.ai_socktype = SOCK_STREAM;
            addrinfo *addresses = nullptr;
            if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &addresses) != 0)
                addresses = nullptr;
            const std::lock_guard lock(lookup->mutex);
            lookup->addresses = addresses;
            lookup->done = true;
            lookup->finished.notify_one();
        }).detach();
    } catch (const std::system_error &) {
        return nullptr;
    }
    std::unique_lock lock(lookup->mutex);
    const auto until = Clock::now() + std::chrono::milliseconds(deadline.millisecondsLeft());
    if (!lookup->finished.wait_until(lock, until, [&] { return lookup->done; })
        || !lookup->addresses)
        return nullptr;
    return lookup;
}

// Tries each address in turn; a refusal moves on to the next one at once.
Socket connectToAny(const addrinfo *addresses, const Deadline &deadline)
{
    for (const addrinfo *address = addresses; address; address = address->ai_next) {
        Socket socket(::socket(address->ai_family,
                               address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                               address->ai_protocol));
        if (!socket)
            continue;
        if (::connect(socket.fd(), address->ai_addr, address->ai_addrlen) == 0)
            return socket;
        if (errno != EINPROGRESS && errno != EINTR)
            continue;
        if (!waitFor(socket.fd(), POLLOUT, deadline))
            return Socket();
        int error = 0;
        socklen_t size = sizeof error;
        if (::getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0)
            return socket;
    }
    return Socket();
}

bool sendAll(int fd, std::string_view bytes, const Deadline &deadline)
{
    while (!bytes.empty()) {
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(sent));
            continue;
        }
        if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return false;
        if (!waitFor(fd, POLLOUT, deadline))
            return false;
    }
    return true;
}

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// "HTTP/<version> <three digits>[ <reason>]"; anything else is no status at all.
int statusOfLine(std::string_view line)
{
    if (!line.starts_with("HTTP/"))
        return 0;
    const auto space = line.find(' ');
    if (space == std::string_view::npos)
        return 0;
    const std::string_view code = line.substr(space + 1);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (code.size() < 3 || !std::all_of(code.begin(), code.begin() + 3, isDigit)
        || (code.size() > 3 && code[3] != ' '))
        return 0;
    return (code[0] - '0') * 100 + (code[1] - '0') * 10 + (code[2] - '0');
}

// Takes in a response as it arrives: keeps its header block, only counts its body.
class ResponseReader
{
public:
    void take(std::string_view bytes)
    {
        if (m_headDone) {
            m_bodyBytes += bytes.size();
            return;
        }
        // The blank line may straddle two reads.
        const std::size_t searchFrom = m_head.size() > 2 ? m_head.size() - 2 : 0;
        m_head.append(bytes);
        for (std::size_t lf = m_head.find('\n', searchFrom); lf != std::string::npos;
             lf = m_head.find('\n', lf + 1)) {
            std::size_t bodyStart = lf + 1;
            if (bodyStart < m_head.size() && m_head[bodyStart] == '\r')
                ++bodyStart;
            if (bodyStart < m_head.size() && m_head[bodyStart] == '\n') {
                m_bodyBytes = m_head.size() - (bodyStart + 1);
                m_head.resize(lf + 1);
                readHead();
                return;
            }
        }
        m_tooLong = m_head.size() > kMaxHeadBytes;
    }

    // Nothing further can change the outcome.
    bool finished() const
    {
        return m_tooLong
               || (m_headDone && (m_status == 0 || (m_length && m_bodyBytes >= *m_length)));
    }

    int status() const { return m_headDone ? m_status : 0; }

private:
    void readHead()
    {
        m_headDone = true;
        std::string_view rest = m_head;
        bool firstLine = true;
        bool lengthValid = true;
        while (!rest.empty()) {
            const auto lf = rest.find('\n');
            std::string_view line = rest.substr(0, lf);
            rest.remove_prefix(lf == std::string_view::npos ? rest.size() : lf + 1);
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            if (std::exchange(firstLine, false)) {
                m_status = statusOfLine(line);
                continue;
            }
            const auto colon = line.find(':');
            if (colon == std::string_view::npos
                || !equalsIgnoringCase(line.substr(0, colon), "content-length"))
                continue;
            const std::string_view value = trimmed(line.substr(colon + 1));
            std::uint64_t length = 0;
            const auto [end, error] = std::from_chars(value.begin(), value.end(), length);
            lengthValid = lengthValid && error == std::errc() && end == value.end()
                          && (!m_length || *m_length == length);
            m_length = length;
        }
        // A length we cannot trust: read until the peer closes or a limit runs out.
        if (!lengthValid)
            m_length.reset();
    }

    std::string m_head;
    bool m_headDone = false;
    bool m_tooLong = false;
    int m_status = 0;
    std::optional<std::uint64_t> m_length;
    std::uint64_t m_bodyBytes = 0;
};

// Host and path go into the request line and a header: only visible ASCII may, so
// that no text can end a line or add one.
bool fitsRequest(const QString &text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() > 0x20 && c.unicode() < 0x7f; });
}

std::string requestFor(const HttpTarget &target)
{
    std::string host = target.host.toStdString();
    if (host.find(':') != std::string::npos)
        host = '[' + host + ']';
    if (target.port != 80)
        host += ':' + std::to_string(target.port);
    const std::string path = target.path.isEmpty() ? "/" : target.path.toStdString();
    return "GET " + path + " HTTP/1.0\r\nHost: " + host
           + "\r\nAccept: */*\r\nAccept-Language: en\r\n\r\n";
}

} // namespace

std::optional<HttpTarget> httpTargetFromUrl(const QString &url)
{
    const qsizetype schemeEnd = url.indexOf(QStringLiteral("://"));
    const QString rest = schemeEnd < 0 ? url : url.mid(schemeEnd + 3);
    const qsizetype slash = rest.indexOf(u'/');
    const QString authority = rest.left(slash);

    HttpTarget target;
    if (slash >= 0)
        target.path = rest.mid(slash);
    QString port;
    if (authority.startsWith(u'[')) {
        const qsizetype close = authority.indexOf(u']');
        if (close < 0)
            return std::nullopt;
        target.host = authority.mid(1, close - 1);
        const QString after = authority.mid(close + 1);
        if (!after.isEmpty() && !after.startsWith(u':'))
            return std::nullopt;
        port = after.mid(1);
    } else {
        const qsizetype colon = authority.indexOf(u':');
        target.host = authority.left(colon);
        if (colon >= 0)
            port = authority.mid(colon + 1);
    }
    if (target.host.isEmpty())
        return std::nullopt;
    if (!port.isEmpty()) {
        bool ok = false;
        const uint number = port.toUInt(&ok);
        const bool digitsOnly
            = std::all_of(port.begin(), port.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (!ok || !digitsOnly || number == 0 || number > 65535)
            return std::nullopt;
        target.port = static_cast<quint16>(number);
    }
    return target;
}

int httpGetStatus(const HttpTarget &target, const HttpProbeLimits &limits)
{
    if (target.host.isEmpty() || !fitsRequest(target.host) || !fitsRequest(target.path)
        || !(target.path.isEmpty() || target.path.startsWith(u'/')))
        return 0;

    Deadline deadline(limits);
    const auto lookup = resolve(target.host.toStdString(), target.port, deadline);
    if (!lookup)
        return 0;
    deadline.progress();
    const Socket socket = connectToAny(lookup->addresses, deadline);
    if (!socket)
        return 0;
    deadline.progress();
    if (!sendAll(socket.fd(), requestFor(target), deadline))
        return 0;

    ResponseReader response;
    char chunk[kReadChunk];
    while (!response.finished() && waitFor(socket.fd(), POLLIN, deadline)) {
        const ssize_t received = ::recv(socket.fd(), chunk, sizeof chunk, 0);
        if (received == 0)
            break;
        if (received < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
                continue;
            break;
        }
        deadline.progress();
        response.take(std::string_view(chunk, static_cast<std::size_t>(received)));
    }
    return response.status();
}

} // namespace ostrik
