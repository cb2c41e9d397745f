// The web view plug-in: pages shown with Qt WebEngine, in a profile that keeps
// nothing and a page that asks the user for nothing and lets nothing out.

#include "platform/html_view_factory.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QPointer>
#include <QWebEngineCertificateError>
#include <QWebEngineClientCertificateSelection>
#include <QWebEngineDownloadRequest>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

using ostrik::HtmlView;

QString leaveQuestion()
{
    return QCoreApplication::translate(
        "QWebEnginePage",
        "Are you sure you want to leave this page? Changes that you made may not be saved.");
}

// A page that follows web links and refuses everything else: other schemes (which
// the engine would hand to the system), new windows, file pickers, permissions,
// credentials and certificates it cannot trust. It shows no dialog of its own either:
// a page that asked again and again would keep the user from "Close" and "Quit".
class GuardedPage final : public QWebEnginePage
{
public:
    explicit GuardedPage(QWebEngineProfile *profile)
        : QWebEnginePage(profile)
    {
        connect(this, &QWebEnginePage::featurePermissionRequested, this,
                [this](const QUrl &origin, Feature feature) {
                    setFeaturePermission(origin, feature, PermissionDeniedByUser);
                });
        connect(this, &QWebEnginePage::certificateError, this,
                [](QWebEngineCertificateError error) { error.rejectCertificate(); });
        connect(this, &QWebEnginePage::selectClientCertificate, this,
                [](QWebEngineClientCertificateSelection selection) { selection.selectNone(); });
        connect(this, &QWebEnginePage::authenticationRequired, this,
                [](const QUrl &, QAuthenticator *credentials) { *credentials = {}; });
        connect(
            this, &QWebEnginePage::proxyAuthenticationRequired, this,
            [](const QUrl &, QAuthenticator *credentials, const QString &) { *credentials = {}; });
        connect(this, &QWebEnginePage::fullScreenRequested, this,
                [](QWebEngineFullScreenRequest request) { request.reject(); });
        connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
                [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
        connect(this, &QWebEnginePage::fileSystemAccessRequested, this,
                [](QWebEngineFileSystemAccessRequest request) { request.reject(); });

        QWebEngineSettings *s = settings();
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        s->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool) override
    {
        return url.scheme() == u"https" || url.scheme() == u"http";
    }

    QWebEnginePage *createWindow(WebWindowType) override { return nullptr; }

    QStringList chooseFiles(FileSelectionMode, const QStringList &, const QStringList &) override
    {
        return {};
    }

    void javaScriptAlert(const QUrl &, const QString &) override {}

    bool javaScriptConfirm(const QUrl &, const QString &question) override
    {
        // The engine asks here, with its own words, whether a page that wants to be
        // kept may be left; the person who pressed "Reload" or followed a link has
        // answered that already. A page's own question is answered no (one that asks
        // in the engine's words gets yes, which gives it nothing).
        return question == leaveQuestion();
    }

    bool javaScriptPrompt(const QUrl &, const QString &, const QString &, QString *) override
    {
        return false;
    }

    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &, int,
                                  const QString &) override
    {
    }
};

// A profile off the record (nothing is written to disk) that downloads nothing.
QWebEngineProfile *newProfile(const QString &privateFolder)
{
    auto *profile = new QWebEngineProfile;
    // Off the record, the engine may still make folders where the profile's storage
    // would be, which is by default in the user's data folder.
    profile->setPersistentStoragePath(privateFolder);
    profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    profile->setSpellCheckEnabled(false);
    QObject::connect(profile, &QWebEngineProfile::downloadRequested, profile,
                     [](QWebEngineDownloadRequest *download) { download->cancel(); });
    return profile;
}

// One viewer's page, in a profile of its own that lives as long as the page, so that
// nothing of it is left for the next viewer.
class WebView final : public HtmlView
{
public:
    WebView(QWidget *parent, const QString &privateFolder)
        : m_profile(newProfile(privateFolder))
        , m_page(new GuardedPage(m_profile))
        , m_view(new QWebEngineView(parent))
    {
        m_view->setPage(m_page);
        m_view->setContextMenuPolicy(Qt::NoContextMenu);
    }

    ~WebView() override
    {
        // The view, then its page, then the page's profile: the engine wants them
        // gone in that order.
        delete m_view.data();
        delete m_page;
        delete m_profile;
    }

    WebView(const WebView &) = delete;
    WebView &operator=(const WebView &) = delete;

    QWidget *widget() override { return m_view; }
    void load(const QString &url) override { m_view->load(QUrl(url)); }
    void reload() override { m_view->reload(); }
    QString url() const override { return m_view->url().toString(); }

private:
    QWebEngineProfile *m_profile;
    GuardedPage *m_page;
    QPointer<QWebEngineView> m_view;
};

} // namespace

class WebViewPlugin : public QObject, public ostrik::HtmlViewFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID OSTRIK_HTML_VIEW_FACTORY_IID)
    Q_INTERFACES(ostrik::HtmlViewFactory)

public:
    std::unique_ptr<HtmlView> createHtmlView(QWidget *parent, const QString &privateFolder) override
    {
        return std::make_unique<WebView>(parent, privateFolder);
    }
};

#include "web_view_plugin.moc"
