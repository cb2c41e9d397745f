// The web view plug-in, loaded as the program loads it: it shows pages, keeps nothing on
// disk and refuses what a page may ask beyond being shown.

#include "gui_test_support.h"
#include "platform/controls.h"
#include "platform/outside_world.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace {

QString g_home;

// Serves fixed pages over HTTP/1.0 on 127.0.0.1 and records the paths asked for.
class PageServer : public QObject
{
public:
    PageServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        });
    }

    void add(const QString &path, const QByteArray &body,
             const QByteArray &headers = "Content-Type: text/html\r\n")
    {
        m_pages[path] = {headers, body};
    }
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    QStringList asked;

private:
    void answer(QTcpSocket *socket)
    {
        const QByteArray request = socket->readAll();
        const QString path = QString::fromLatin1(request.split(' ').value(1));
        asked.push_back(path);
        const auto page = m_pages.find(path);
        if (page == m_pages.end()) {
            socket->write("HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n");
        } else {
            socket->write("HTTP/1.0 200 OK\r\n" + page->second.first
                          + "Content-Length: " + QByteArray::number(page->second.second.size())
                          + "\r\n\r\n" + page->second.second);
        }
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    std::map<QString, std::pair<QByteArray, QByteArray>> m_pages;
};

// A TLS server on 127.0.0.1 with a certificate that nobody vouches for, made for this
// test alone, and the requests that reached it.
class UntrustedServer : public QObject
{
public:
    UntrustedServer()
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(QSslCertificate(kCertificate));
        tls.setPrivateKey(QSslKey(kKey, QSsl::Ec));
        m_server.setSslConfiguration(tls);
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this,
                        [this, socket] { requests.push_back(socket->readAll()); });
        });
    }
    QString url() const
    {
        return QStringLiteral("https://127.0.0.1:%1/").arg(m_server.serverPort());
    }
    QByteArrayList requests;

private:
    static constexpr char kKey[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgSzaigL6mKI2n1l8m
ZyZY8KzQxdwrVXqW0WUzRtEwmpuhRANCAATtLVnLt/0T8PqIa8u6fu9RyFmwfY7C
RhFciSz7tzz7pBabN8pL7eX0cANmos72A57jyO60emdUEPhZtN7bQtxY
-----END PRIVATE KEY-----)";
    static constexpr char kCertificate[] = R"(-----BEGIN CERTIFICATE-----
MIIBkDCCATagAwIBAgIUNhVoHjv7MMYXM5rT1UdEE2dha+cwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIxMjIzMjM1NloYDzIxMjYxMTE4
MjMyMzU2WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAATtLVnLt/0T8PqIa8u6fu9RyFmwfY7CRhFciSz7tzz7pBabN8pL7eX0
cANmos72A57jyO60emdUEPhZtN7bQtxYo2QwYjAdBgNVHQ4EFgQUO2/GWJK+Vkm1
JZ35qL1ZzxfQyMswHwYDVR0jBBgwFoAUO2/GWJK+Vkm1JZ35qL1ZzxfQyMswDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0gAMEUC
IQDxKB2BBtMmopqURp0AbAtBQcgv0e79vfRIuE9LaXHdZAIgbids5VW14D8Iv8Z0
YjV7Mc7cCVWZV+/9QUWlWsJ9RPA=
-----END CERTIFICATE-----)";

    QSslServer m_server;
};

// Records the addresses that reach the system's URL handlers.
class HandedOut : public QObject
{
    Q_OBJECT
public:
    QStringList urls;
public slots:
    void take(const QUrl &url) { urls.push_back(url.toString()); }
};

// Closes every window but the viewer as soon as it shows and records its title: a page
// dialog would otherwise hold the test in its own event loop.
class WindowCatcher : public QObject
{
public:
    explicit WindowCatcher(const std::unique_ptr<ostrik::HtmlViewer> &viewer)
    {
        connect(&m_poll, &QTimer::timeout, this, [this, &viewer] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (window != viewer.get() && window->isVisible()) {
                    titles.push_back(window->windowTitle());
                    window->close();
                }
            }
        });
        m_poll.start(20);
    }
    QStringList titles;

private:
    QTimer m_poll;
};

class WebView : public ::testing::Test
{
protected:
    void SetUp() override { openViewer(); }

    void openViewer()
    {
        viewer = std::make_unique<ostrik::HtmlViewer>();
        viewer->resize(400, 300);
        viewer->show();
        ASSERT_TRUE(viewer->showsPages()) << "the web view plug-in did not load";
        view = viewer->findChild<QWebEngineView *>();
        ASSERT_NE(view, nullptr);
    }

    // A click on the page, as a person's.
    void click(QPoint at)
    {
        QWidget *surface = view->focusProxy() ? view->focusProxy() : view;
        QTest::mouseClick(surface, Qt::LeftButton, {}, at);
    }

    // Clicks at `at` until the page tells that it took a click (`taken`). The engine drops
    // the input that comes before a page is first drawn, which on a busy machine can be
    // long after its title shows: a person cannot click what is not there yet. Once a page
    // took a click, it takes the next ones.
    bool clickUntilTaken(QPoint at, const std::function<bool()> &taken)
    {
        return waitUntil(
            [&] {
                click(at);
                return waitUntil(taken, 200);
            },
            15000);
    }

    // Loads a page and waits until its title reads `title`.
    bool show(const QString &path, const QString &title)
    {
        viewer->loadURL(server.url(path));
        return waitUntil([&] { return view->title() == title; }, 15000);
    }

    PageServer server;
    std::unique_ptr<ostrik::HtmlViewer> viewer;
    QWebEngineView *view = nullptr;
};

TEST_F(WebView, ShowsAPageInAProfileThatKeepsNothing)
{
    server.add("/", "<title>home</title><p>Ostrik</p>");
    ASSERT_TRUE(show("/", "home")) << "title: " << view->title().toStdString();
    EXPECT_EQ(viewer->url(), server.url("/"));
    const QWebEngineProfile *profile = view->page()->profile();
    EXPECT_TRUE(profile->isOffTheRecord());
    EXPECT_EQ(profile->httpCacheType(), QWebEngineProfile::MemoryHttpCache);
    EXPECT_FALSE(profile->persistentStoragePath().startsWith(g_home))
        << profile->persistentStoragePath().toStdString();
}

// The engine and the libraries it loads write into its private folder, as HOME, the XDG
// folders and the temporary folder; the browser gets the user's own (see e2e_windows).
TEST_F(WebView, GivesTheEngineItsPrivateFolderForEverythingItWrites)
{
    const QString folder = view->page()->profile()->persistentStoragePath();
    EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    for (const char *variable :
         {"HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "TMPDIR"})
        EXPECT_TRUE(qEnvironmentVariable(variable).startsWith(folder))
            << variable << "=" << qEnvironmentVariable(variable).toStdString();
}

// The certificate is checked (which opens the network stack's certificate store, see
// NothingIsWritten) and refused: no request is sent.
TEST_F(WebView, RefusesAServerItCannotTrust)
{
    UntrustedServer untrusted;
    bool checked = false;
    std::optional<bool> loaded;
    QObject::connect(view->page(), &QWebEnginePage::certificateError, view,
                     [&](const QWebEngineCertificateError &) { checked = true; });
    QObject::connect(view, &QWebEngineView::loadFinished, view, [&](bool ok) { loaded = ok; });
    viewer->loadURL(untrusted.url());
    ASSERT_TRUE(waitUntil([&] { return loaded.has_value(); }, 15000)) << "the load never ended";
    EXPECT_TRUE(checked) << "the certificate was not checked";
    EXPECT_FALSE(*loaded);
    EXPECT_TRUE(untrusted.requests.isEmpty()) << untrusted.requests.join('\n').toStdString();
}

TEST_F(WebView, RefusesNewWindows)
{
    // The page learns that its window is refused when the engine drops it: the title
    // changes only then, so the checks below come after the engine's answer.
    server.add("/popup", "<title>x</title><script>const w = window.open('/opened');"
                         "const poll = setInterval(() => { if (!w || w.closed) {"
                         "clearInterval(poll); document.title = 'refused'; } }, 10);</script>");
    server.add("/opened", "<title>opened</title>");
    ASSERT_TRUE(show("/popup", "refused"))
        << "the new window was not dropped; title: " << view->title().toStdString();
    EXPECT_FALSE(server.asked.contains("/opened"));
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 1) << "a window was opened";
}

TEST_F(WebView, RefusesDownloads)
{
    server.add("/download", "<title>download</title><script>location.href = '/file.bin';</script>");
    server.add("/file.bin", "0123456789",
               "Content-Type: application/octet-stream\r\n"
               "Content-Disposition: attachment; filename=\"file.bin\"\r\n");
    QWebEngineDownloadRequest *download = nullptr;
    QObject::connect(view->page()->profile(), &QWebEngineProfile::downloadRequested, view,
                     [&](QWebEngineDownloadRequest *d) { download = d; });
    viewer->loadURL(server.url("/download"));
    ASSERT_TRUE(waitUntil([&] { return download != nullptr; }, 15000)) << "no download asked";
    EXPECT_EQ(download->state(), QWebEngineDownloadRequest::DownloadCancelled);
}

TEST_F(WebView, HandsNoOtherSchemeToTheSystem)
{
    HandedOut handedOut;
    QDesktopServices::setUrlHandler("mailto", &handedOut, "take");
    QDesktopServices::setUrlHandler("ostriktest", &handedOut, "take");
    // Links that fill the page, so that a click follows them as a person's would: the
    // scheme's, then one to a page that shows only after the engine has dealt with the first.
    // The page tells when it had a click.
    const QByteArray links = "<style>a{display:block;height:140px}</style><a href=\"%1\">x</a>"
                             "<a href=\"/after\">after</a><script>addEventListener('click',"
                             "() => document.title = 'clicked');</script>";
    server.add("/mail",
               "<title>mail</title>" + QByteArray(links).replace("%1", "mailto:a@b.example"));
    server.add("/other", "<title>other</title>" + QByteArray(links).replace("%1", "ostriktest:x"));
    server.add("/after", "<title>after</title>");
    for (const char *page : {"/mail", "/other"}) {
        ASSERT_TRUE(show(page, QString(page).mid(1)));
        ASSERT_TRUE(clickUntilTaken(QPoint(50, 50), [&] { return view->title() == "clicked"; }))
            << page << ": the page took no click";
        click(QPoint(50, 200));
        EXPECT_TRUE(waitUntil([&] { return view->title() == "after"; }, 15000)) << page;
    }
    EXPECT_TRUE(handedOut.urls.isEmpty()) << handedOut.urls.join(' ').toStdString();
    QDesktopServices::unsetUrlHandler("mailto");
    QDesktopServices::unsetUrlHandler("ostriktest");
}

TEST_F(WebView, DeniesPermissions)
{
    server.add("/ask", "<title>asking</title><script>"
                       "Notification.requestPermission().then(p => document.title = p);"
                       "</script>");
    ASSERT_TRUE(show("/ask", "denied")) << "title: " << view->title().toStdString();
}

TEST_F(WebView, AnswersPageDialogsWithoutShowingThem)
{
    WindowCatcher catcher(viewer);
    server.add("/dialogs", "<title>x</title><script>"
                           "for (let i = 0; i < 9; ++i) alert('stop ' + i);"
                           "document.title = 'confirm ' + confirm('Stay?')"
                           "                 + ', prompt ' + prompt('Name?', 'guest');"
                           "</script>");
    EXPECT_TRUE(show("/dialogs", "confirm false, prompt null"))
        << "title: " << view->title().toStdString();
    EXPECT_TRUE(catcher.titles.isEmpty()) << catcher.titles.join('\n').toStdString();
}

// A page that asks before it is left, once a person has used it (the engine asks only
// then), neither keeps "Reload" from loading the page again nor holds up closing.
TEST_F(WebView, APageCannotHoldOnToItsWindow)
{
    WindowCatcher catcher(viewer);
    server.add("/", "<title>home</title>");
    server.add("/stay", "<title>stay</title><script>"
                        "addEventListener('beforeunload', e => {"
                        "    e.preventDefault(); e.returnValue = 'Stay?'; });"
                        "addEventListener('click', () => document.title = 'used');"
                        "</script><div style='height:280px'></div>");
    const auto openAndUse = [&] {
        ASSERT_TRUE(show("/stay", "stay"));
        ASSERT_TRUE(clickUntilTaken(QPoint(50, 50), [&] { return view->title() == "used"; }));
    };
    ASSERT_NO_FATAL_FAILURE(openAndUse());
    EXPECT_TRUE(show("/", "home")) << "the page was not left: " << view->title().toStdString();
    ASSERT_NO_FATAL_FAILURE(openAndUse());
    viewer.reset();
    // Closing asks nothing: the next viewer shows its page with no window caught.
    openViewer();
    EXPECT_TRUE(show("/", "home"));
    EXPECT_TRUE(catcher.titles.isEmpty()) << catcher.titles.join('\n').toStdString();
}

// After the pages above, the home and XDG folders the program was started with are as
// empty as they were made.
TEST(WebViewHome, NothingIsWritten)
{
    QStringList written;
    QDirIterator files(g_home, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (files.hasNext())
        written.push_back(files.next());
    EXPECT_TRUE(written.isEmpty()) << written.join('\n').toStdString();
}

} // namespace

int main(int argc, char **argv)
{
    // An empty home of its own, with the XDG folders inside, which NothingIsWritten
    // checks afterwards.
    QTemporaryDir home;
    g_home = home.path();
    qputenv("HOME", QFile::encodeName(g_home));
    for (const auto &[variable, folder] : {std::pair{"XDG_CACHE_HOME", "/.cache"},
                                           {"XDG_DATA_HOME", "/.local/share"},
                                           {"XDG_CONFIG_HOME", "/.config"}})
        qputenv(variable, QFile::encodeName(g_home + folder));
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
    QApplication app(argc, argv);
    ostrik::setWebViewPluginFolder(QStringLiteral(OSTRIK_WEBVIEW_DIR));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "web_view_test.moc"
