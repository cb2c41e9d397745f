// The update check's probe against servers started here on the loopback interface.

#include "platform/http_probe.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using ostrik::httpGetStatus;
using ostrik::HttpProbeLimits;
using ostrik::HttpTarget;
using ostrik::httpTargetFromUrl;

namespace {

using Clock = std::chrono::steady_clock;

// Short limits, so that the time-outs show within a test's patience.
constexpr HttpProbeLimits kQuick{.inactivity = 300ms, .total = 30s};

// A TCP socket bound to 127.0.0.1, listening or not.
class LoopbackSocket
{
public:
    explicit LoopbackSocket(bool listening, quint16 port = 0, int backlog = 4)
        : m_fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        const int on = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        m_bound = ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
                  && (!listening || ::listen(m_fd, backlog) == 0);
        socklen_t size = sizeof address;
        ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &size);
        m_port = ntohs(address.sin_port);
    }
    ~LoopbackSocket() { ::close(m_fd); }
    LoopbackSocket(const LoopbackSocket &) = delete;
    LoopbackSocket &operator=(const LoopbackSocket &) = delete;

    int fd() const { return m_fd; }
    bool bound() const { return m_bound; }
    quint16 port() const { return m_port; }
    HttpTarget target(const QString &path = QStringLiteral("/")) const
    {
        return {QStringLiteral("127.0.0.1"), m_port, path};
    }

    // Whether a client is waiting to be accepted within `wait`.
    bool pending(std::chrono::milliseconds wait) const
    {
        pollfd entry{m_fd, POLLIN, 0};
        return ::poll(&entry, 1, static_cast<int>(wait.count())) > 0;
    }

private:
    int m_fd;
    bool m_bound = false;
    quint16 m_port = 0;
};

bool sendBytes(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// Keeps the connection open, sending nothing, until the client closes it.
void holdUntilClosed(int fd)
{
    char byte;
    for (auto until = Clock::now() + 10s; Clock::now() < until;) {
        pollfd entry{fd, POLLIN, 0};
        if (::poll(&entry, 1, 100) > 0 && ::recv(fd, &byte, 1, 0) <= 0)
            return;
    }
}

// Serves one connection on its own thread: reads the request, then lets `answer` play
// the peer's part; the connection closes when `answer` returns.
class LoopbackServer
{
public:
    using Answer = std::function<void(int fd)>;

    explicit LoopbackServer(Answer answer, quint16 port = 0)
        : m_socket(true, port)
        , m_thread([this, answer = std::move(answer)] { serve(answer); })
    {
    }
    ~LoopbackServer() { join(); }

    bool bound() const { return m_socket.bound(); }
    HttpTarget target(const QString &path = QStringLiteral("/")) const
    {
        return m_socket.target(path);
    }
    quint16 port() const { return m_socket.port(); }

    // The bytes the client sent, once the server is done.
    const std::string &request()
    {
        join();
        return m_request;
    }

private:
    void join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

    void serve(const Answer &answer)
    {
        if (!m_socket.bound() || !m_socket.pending(10s))
            return;
        const int fd = ::accept(m_socket.fd(), nullptr, nullptr);
        if (fd < 0)
            return;
        // A client that stops reading must not hold the test forever.
        const timeval patience{10, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        char chunk[1024];
        while (m_request.find("\r\n\r\n") == std::string::npos && m_request.size() < 65536) {
            const ssize_t received = ::recv(fd, chunk, sizeof chunk, 0);
            if (received <= 0)
                break;
            m_request.append(chunk, static_cast<std::size_t>(received));
        }
        answer(fd);
        ::close(fd);
    }

    LoopbackSocket m_socket;
    std::string m_request;
    std::thread m_thread;
};

LoopbackServer::Answer replying(std::string response)
{
    return [response = std::move(response)](int fd) { sendBytes(fd, response); };
}

LoopbackServer::Answer replyingThenHolding(std::string response)
{
    return [response = std::move(response)](int fd) {
        sendBytes(fd, response);
        holdUntilClosed(fd);
    };
}

// Sends `head` and then one byte of `filler` every 20 ms for as long as the client reads.
LoopbackServer::Answer trickling(std::string head, char filler)
{
    return [head = std::move(head), filler](int fd) {
        if (!sendBytes(fd, head))
            return;
        for (auto until = Clock::now() + 10s; Clock::now() < until;) {
            std::this_thread::sleep_for(20ms);
            if (!sendBytes(fd, std::string_view(&filler, 1)))
                return;
        }
    };
}

struct Timed
{
    int status;
    std::chrono::milliseconds elapsed;
};

Timed timedProbe(const HttpTarget &target, const HttpProbeLimits &limits)
{
    const auto start = Clock::now();
    const int status = httpGetStatus(target, limits);
    return {status, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start)};
}

long peakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(6));
    return -1;
}

std::string expectedRequest(const std::string &path, const std::string &host)
{
    return "GET " + path + " HTTP/1.0\r\nHost: " + host
           + "\r\nAccept: */*\r\nAccept-Language: en\r\n\r\n";
}

} // namespace

TEST(HttpProbe, SendsAPlainHttp10GetWithTheThreeHeaders)
{
    for (const std::string path : {"/", "/a/b?c=d"}) {
        LoopbackServer server(replying("HTTP/1.0 200 OK\r\n\r\n"));
        ASSERT_TRUE(server.bound());
        EXPECT_EQ(httpGetStatus(server.target(QString::fromStdString(path)), kQuick), 200);
        EXPECT_EQ(server.request(),
                  expectedRequest(path, "127.0.0.1:" + std::to_string(server.port())));
    }
}

TEST(HttpProbe, OnTheDefaultPortTheHostHeaderCarriesNoPort)
{
    // Port 80 needs privileges, which the isolated test namespace gives.
    LoopbackServer server(replying("HTTP/1.0 200 OK\r\n\r\n"), 80);
    if (!server.bound())
        GTEST_SKIP() << "port 80 cannot be bound here";
    const auto target = httpTargetFromUrl(QStringLiteral("https://127.0.0.1/"));
    ASSERT_TRUE(target);
    EXPECT_EQ(httpGetStatus(*target, kQuick), 200);
    EXPECT_EQ(server.request(), expectedRequest("/", "127.0.0.1"));
}

TEST(HttpProbe, AnHttpsAddressIsProbedWithPlainHttp)
{
    LoopbackServer server(replying("HTTP/1.0 200 OK\r\n\r\n"));
    const auto target
        = httpTargetFromUrl(QStringLiteral("https://127.0.0.1:%1").arg(server.port()));
    ASSERT_TRUE(target);
    EXPECT_EQ(httpGetStatus(*target, kQuick), 200);
    EXPECT_TRUE(server.request().starts_with("GET / HTTP/1.0\r\n"));
}

TEST(HttpProbe, ReportsTheStatusOfAWellFormedResponseAndZeroForAnythingElse)
{
    const std::string longHead = "HTTP/1.0 200 OK\r\n" + std::string(1 << 20, 'x') + "\r\n\r\n";
    struct Case
    {
        const char *what;
        std::string response;
        int status;
    };
    const Case cases[] = {
        {"success", "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello", 200},
        {"not found", "HTTP/1.1 404 Not Found\r\n\r\n<html>gone</html>", 404},
        {"redirection is final", "HTTP/1.1 301 Moved\r\nLocation: http://127.0.0.1:1/\r\n\r\n",
         301},
        {"no reason phrase", "HTTP/1.0 503\r\n\r\n", 503},
        {"bare line feeds", "HTTP/1.0 200 OK\nServer: x\n\nbody", 200},
        {"no body at all", "HTTP/1.0 204 No Content\r\n\r\n", 204},
        {"not HTTP", "HELLO WORLD\r\n\r\n", 0},
        {"another protocol's 200", "FOO 200 OK\r\n\r\n", 0},
        {"letters for a code", "HTTP/1.0 abc OK\r\n\r\n", 0},
        {"two digits", "HTTP/1.0 20 OK\r\n\r\n", 0},
        {"four digits", "HTTP/1.0 2000 OK\r\n\r\n", 0},
        {"no code", "HTTP/1.0\r\n\r\n", 0},
        {"binary", std::string("\x00\xff\x13\x37\r\n\r\n", 8), 0},
        {"closed before the header block ends", "HTTP/1.0 200 OK\r\nServer: x\r\n", 0},
        {"closed at once", "", 0},
        {"a header block without end", longHead, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackServer server(replying(c.response));
        EXPECT_EQ(httpGetStatus(server.target(), kQuick), c.status);
    }
}

TEST(HttpProbe, ARefusedConnectionGivesZeroAtOnce)
{
    const LoopbackSocket notListening(false);
    ASSERT_TRUE(notListening.bound());
    const Timed probe = timedProbe(notListening.target(), {.inactivity = 20s, .total = 30s});
    EXPECT_EQ(probe.status, 0);
    EXPECT_LT(probe.elapsed, 10s);
}

TEST(HttpProbe, AConnectionAttemptThatNeitherSucceedsNorFailsEndsAfterTheInactivityPeriod)
{
    // With its accept queue full the listener drops further handshakes unanswered.
    const LoopbackSocket full(true, 0, 0);
    ASSERT_TRUE(full.bound());
    std::vector<int> fillers;
    for (int i = 0; i < 3; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(full.port());
        ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
        fillers.push_back(fd);
    }
    std::this_thread::sleep_for(50ms);
    const Timed probe = timedProbe(full.target(), kQuick);
    for (const int fd : fillers)
        ::close(fd);
    EXPECT_EQ(probe.status, 0);
    EXPECT_GE(probe.elapsed, kQuick.inactivity);
    EXPECT_LT(probe.elapsed, 5s);
}

TEST(HttpProbe, ASilentPeerIsLeftAfterTheInactivityPeriod)
{
    LoopbackServer server(holdUntilClosed);
    const Timed probe = timedProbe(server.target(), kQuick);
    EXPECT_EQ(probe.status, 0);
    EXPECT_GE(probe.elapsed, kQuick.inactivity);
    EXPECT_LT(probe.elapsed, 5s);
}

TEST(HttpProbe, APeerStallingInTheBodyStillReportsItsStatus)
{
    LoopbackServer server(
        replyingThenHolding("HTTP/1.0 200 OK\r\nContent-Length: 1000\r\n\r\nthe start"));
    const Timed probe = timedProbe(server.target(), kQuick);
    EXPECT_EQ(probe.status, 200);
    EXPECT_GE(probe.elapsed, kQuick.inactivity);
    EXPECT_LT(probe.elapsed, 5s);
}

TEST(HttpProbe, TheAnnouncedLengthEndsTheRequestWithoutWaitingForThePeerToClose)
{
    LoopbackServer server(replyingThenHolding("HTTP/1.0 200 OK\r\nContent-Length: 4\r\n\r\nbody"));
    const Timed probe = timedProbe(server.target(), {.inactivity = 20s, .total = 30s});
    EXPECT_EQ(probe.status, 200);
    EXPECT_LT(probe.elapsed, 10s);
}

TEST(HttpProbe, APeerTricklingBytesIsLeftAtTheTotalCap)
{
    // Bytes come far more often than the inactivity period, so only the cap can end it.
    const HttpProbeLimits limits{.inactivity = 5s, .total = 500ms};
    struct Case
    {
        const char *what;
        std::string head;
        char filler;
        int status;
    };
    const Case cases[] = {
        {"in the body", "HTTP/1.0 200 OK\r\n\r\n", 'x', 200},
        {"in the header block", "HTTP/1.0 200 OK\r\nX-Slow: ", 'y', 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackServer server(trickling(c.head, c.filler));
        const Timed probe = timedProbe(server.target(), limits);
        EXPECT_EQ(probe.status, c.status);
        EXPECT_GE(probe.elapsed, limits.total);
        EXPECT_LT(probe.elapsed, 4s);
    }
}

TEST(HttpProbe, ALargeBodyIsDroppedAsItArrives)
{
    constexpr std::size_t kBodyBytes = 200u << 20;
    std::atomic<std::size_t> sent = 0;
    LoopbackServer server([&sent](int fd) {
        if (!sendBytes(fd, "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(kBodyBytes)
                               + "\r\n\r\n"))
            return;
        const std::string block(1 << 20, 'z');
        for (std::size_t i = 0; i < kBodyBytes / block.size() && sendBytes(fd, block); ++i)
            sent += block.size();
    });
    const long peakBefore = peakResidentKiB();
    ASSERT_GT(peakBefore, 0);
    EXPECT_EQ(httpGetStatus(server.target(), kQuick), 200);
    server.request(); // the server has finished sending
    EXPECT_EQ(sent, kBodyBytes);
    EXPECT_LT(peakResidentKiB() - peakBefore, 32 * 1024) << "KiB more at the peak";
}

TEST(HttpProbe, AnUnsafeTargetIsNotContacted)
{
    const LoopbackSocket listener(true);
    ASSERT_TRUE(listener.bound());
    const HttpTarget targets[] = {
        {QStringLiteral("127.0.0.1\r\nX-Injected: 1"), listener.port(), QStringLiteral("/")},
        {QStringLiteral("127.0.0.1"), listener.port(), QStringLiteral("/ HTTP/1.1\r\nX: y")},
        {QStringLiteral("127.0.0.1"), listener.port(), QStringLiteral("no-slash")},
        {QString(), listener.port(), QStringLiteral("/")},
    };
    for (const HttpTarget &target : targets) {
        SCOPED_TRACE(target.host.toStdString() + " " + target.path.toStdString());
        EXPECT_EQ(httpGetStatus(target, kQuick), 0);
    }
    EXPECT_FALSE(listener.pending(100ms));
}

TEST(HttpTargetFromUrl, DropsTheSchemeAndDefaultsToPort80)
{
    struct Case
    {
        const char *url;
        const char *host;
        quint16 port;
        const char *path;
    };
    const Case cases[] = {
        {"https://www.example.com/", "www.example.com", 80, "/"},
        {"https://www.example.com", "www.example.com", 80, "/"},
        {"http://www.example.com:8080/a/b?c=d", "www.example.com", 8080, "/a/b?c=d"},
        {"www.example.com/x", "www.example.com", 80, "/x"},
        {"https://[::1]:81/", "::1", 81, "/"},
        {"https://[::1]", "::1", 80, "/"},
        {"https://host:/", "host", 80, "/"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.url);
        const auto target = httpTargetFromUrl(QString::fromLatin1(c.url));
        ASSERT_TRUE(target);
        EXPECT_EQ(target->host, QLatin1String(c.host));
        EXPECT_EQ(target->port, c.port);
        EXPECT_EQ(target->path, QLatin1String(c.path));
    }
}

TEST(HttpTargetFromUrl, RejectsAMissingHostOrABadPort)
{
    for (const char *url : {"https:///x", "", "https://h:0/", "https://h:65536/", "https://h:8o/",
                            "https://h:+80/", "https://[::1/", "https://[::1]x/"}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(httpTargetFromUrl(QString::fromLatin1(url)));
    }
}
