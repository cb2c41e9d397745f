// Web window churn: opens the web-site window through its button a hundred times, lets its
// page (served here on the loopback interface) load, closes it, and prints the program's
// resident memory and that of the web engine's helper processes along the way. Flat
// numbers after the first rounds mean that closed windows give back what they took.
//
// usage: web_windows_bench [ROUNDS]   (default 100; needs a display or QT_QPA_PLATFORM)

#include "main_window/principal.h"
#include "platform/outside_world.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>
#include <map>
#include <memory>
#include <utility>

namespace {

// Serves one page, of some weight, to every request.
class PageServer
{
public:
    PageServer()
    {
        QByteArray body
            = "<!doctype html><title>bench</title><canvas id=c width=600 height=600>"
              "</canvas><script>const g = c.getContext('2d');"
              "for (let i = 0; i < 2000; ++i) { g.fillStyle = `hsl(${i % 360},60%,50%)`;"
              "g.fillRect(i % 600, (i * 7) % 600, 30, 30); }</script>";
        for (int i = 0; i < 2000; ++i)
            body += "<p>Note lengths, reverb times and harmonics for every tempo.</p>";
        m_response = "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: "
                     + QByteArray::number(body.size()) + "\r\n\r\n" + body;
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    socket->readAll();
                    socket->write(m_response);
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString url() const
    {
        return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort());
    }

private:
    QTcpServer m_server;
    QByteArray m_response;
};

// The real web views, pointed at the local page whatever address they are given.
class LocalPages final : public ostrik::OutsideWorld
{
public:
    LocalPages(ostrik::OutsideWorld &real, QString page)
        : m_real(real)
        , m_page(std::move(page))
    {
    }
    bool openInBrowser(const QString &) override { return true; }
    int probeHttpStatus(const QString &) override { return 0; }
    std::unique_ptr<ostrik::HtmlView> createHtmlView(QWidget *parent) override
    {
        struct Redirected final : ostrik::HtmlView
        {
            std::unique_ptr<ostrik::HtmlView> view;
            QString page;
            QWidget *widget() override { return view->widget(); }
            void load(const QString &) override { view->load(page); }
            void reload() override { view->reload(); }
            QString url() const override { return view->url(); }
        };
        auto real = m_real.createHtmlView(parent);
        if (!real)
            return nullptr;
        auto redirected = std::make_unique<Redirected>();
        redirected->view = std::move(real);
        redirected->page = m_page;
        return redirected;
    }

private:
    ostrik::OutsideWorld &m_real;
    QString m_page;
};

long residentKb(const QString &pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpression rss(QStringLiteral("^VmRSS:\\s+(\\d+)"),
                                 QRegularExpression::MultilineOption);
    return rss.match(QString::fromLatin1(status.readAll())).captured(1).toLong();
}

// The resident memory of this process's descendants (the web engine's helpers, its
// renderers forked from its zygote among them), and how many there are.
std::pair<long, int> helpersKb()
{
    std::multimap<QString, QString> children; // parent -> child
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!pid.front().isDigit() || !stat.open(QIODevice::ReadOnly))
            continue;
        const QString line = QString::fromLatin1(stat.readAll());
        children.emplace(line.mid(line.lastIndexOf(u')') + 2).split(u' ').value(1), pid);
    }
    long total = 0;
    int count = 0;
    QStringList pending{QString::number(QCoreApplication::applicationPid())};
    while (!pending.isEmpty()) {
        const auto [first, last] = children.equal_range(pending.takeLast());
        for (auto it = first; it != last; ++it) {
            total += residentKb(it->second);
            ++count;
            pending.push_back(it->second);
        }
    }
    return {total, count};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 100;
    ostrik::setWebViewPluginFolder(QStringLiteral(OSTRIK_WEBVIEW_DIR));
    PageServer server;
    LocalPages pages(ostrik::outsideWorld(), server.url());
    ostrik::setOutsideWorld(&pages);

    Principal *main = Principal::instance();
    const QString self = QString::number(QCoreApplication::applicationPid());
    std::printf("%6s %14s %16s %8s %10s\n", "round", "ostrik RSS kB", "helpers RSS kB", "helpers",
                "ms/round");
    QElapsedTimer clock;
    clock.start();
    for (int round = 1; round <= rounds; ++round) {
        // Close the window once its page has had time to load and draw.
        QTimer::singleShot(400, [] {
            if (QWidget *w = QApplication::activeModalWidget())
                w->close();
        });
        main->Button3()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (round == 1 || round % 10 == 0) {
            const auto [helpers, count] = helpersKb();
            std::printf("%6d %14ld %16ld %8d %10.0f\n", round, residentKb(self), helpers, count,
                        double(clock.restart()) / (round == 1 ? 1 : 10));
            std::fflush(stdout);
        }
    }
    ostrik::setOutsideWorld(nullptr);
    return 0;
}
