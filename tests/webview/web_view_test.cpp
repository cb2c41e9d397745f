// The web view plug-in, loaded as the program loads it: it shows pages, keeps nothing on
// disk and refuses what a page may ask beyond being shown.

#include "gui_test_support.h"
#include "platform/controls.h"
#include "platform/outside_world.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <map>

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

// Records the addresses that reach the system's URL handlers.
class HandedOut : public QObject
{
    Q_OBJECT
public:
    QStringList urls;
public slots:
    void take(const QUrl &url) { urls.push_back(url.toString()); }
};

class WebView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        viewer = std::make_unique<ostrik::HtmlViewer>();
        viewer->resize(400, 300);
        viewer->show();
        ASSERT_TRUE(viewer->showsPages()) << "the web view plug-in did not load";
        view = viewer->findChild<QWebEngineView *>();
        ASSERT_NE(view, nullptr);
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
    EXPECT_TRUE(view->page()->profile()->isOffTheRecord());
    EXPECT_EQ(view->page()->profile()->httpCacheType(), QWebEngineProfile::MemoryHttpCache);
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
    const QByteArray links = "<style>a{display:block;height:140px}</style><a href=\"%1\">x</a>"
                             "<a href=\"/after\">after</a>";
    server.add("/mail",
               "<title>mail</title>" + QByteArray(links).replace("%1", "mailto:a@b.example"));
    server.add("/other", "<title>other</title>" + QByteArray(links).replace("%1", "ostriktest:x"));
    server.add("/after", "<title>after</title>");
    for (const char *page : {"/mail", "/other"}) {
        ASSERT_TRUE(show(page, QString(page).mid(1)));
        QWidget *surface = view->focusProxy() ? view->focusProxy() : view;
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(50, 50));
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(50, 200));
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

// After the pages above, the home folder that the engine was given is as empty as it
// was made.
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
    // An empty home of its own, which NothingIsWritten checks afterwards.
    QTemporaryDir home;
    g_home = home.path();
    qputenv("HOME", home.path().toUtf8());
    for (const char *variable : {"XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        qunsetenv(variable);
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
    QApplication app(argc, argv);
    ostrik::setWebViewPluginFolder(QStringLiteral(OSTRIK_WEBVIEW_DIR));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "web_view_test.moc"
