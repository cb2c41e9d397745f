#pragma once

#include <QString>

#include <chrono>
#include <optional>

// The reachability probe behind the update check: one blocking HTTP/1.0 GET over plain
// TCP whose only result is the response's status code. Not QTcpSocket: its signals need
// the event loop, which this wait must not run, and its blocking waitForConnected() looks
// the name up with no time-out.
namespace ostrik {

struct HttpProbeLimits
{
    // The request gives up when neither data nor a change of the connection arrives
    // for this long.
    std::chrono::milliseconds inactivity{5000};
    // ... and in any case after this long, so that a peer trickling bytes cannot hold
    // the caller for as long as it likes.
    std::chrono::milliseconds total{30000};
};

struct HttpTarget
{
    QString host; // a name or an address; an IPv6 address without brackets
    quint16 port = 80;
    QString path = QStringLiteral("/");
};

// Splits an address into host, port and path. The scheme is dropped unread: the probe
// always speaks plain HTTP, to port 80 unless the address names a port, even for an
// "https://" address. Nothing when the host is missing or the port is not a number
// from 1 to 65535.
std::optional<HttpTarget> httpTargetFromUrl(const QString &url);

// Sends "GET <path> HTTP/1.0" with the headers Host, Accept "*/*" and Accept-Language
// "en" and waits, without processing any events, until the response is complete, the
// connection fails or closes, or a limit runs out. The body is read and dropped as it
// arrives; redirections are not followed. Returns the response's status code, or 0
// when no well-formed status line and header block came (refused, unresolved, silent,
// malformed or unsafe target).
int httpGetStatus(const HttpTarget &target, const HttpProbeLimits &limits = {});

} // namespace ostrik
