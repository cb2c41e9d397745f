#include "platform/outside_world.h"

#include "platform/html_view_factory.h"
#include "platform/http_probe.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QPluginLoader>
#include <QUrl>

#include <unistd.h>

namespace ostrik {

namespace {

QString &pluginFolderOverride()
{
    static QString folder;
    return folder;
}

// Where the web engine cannot start it ends the whole process instead: in an
// application that did not share its OpenGL contexts from the beginning, and as root
// with its sandbox on. It is not loaded at all then.
bool webEngineCanStart()
{
    if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts))
        return false;
    return ::geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")
           || qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(u"--no-sandbox");
}

// The web view plug-in, loaded on first use; nullptr while it cannot be loaded.
HtmlViewFactory *htmlViewFactory()
{
    static HtmlViewFactory *factory = nullptr;
    if (factory || !webEngineCanStart())
        return factory;
    const QDir program(QCoreApplication::applicationDirPath());
    QStringList folders{program.path(),
                        program.filePath(QStringLiteral(OSTRIK_RELATIVE_PLUGINDIR))};
    if (!pluginFolderOverride().isEmpty())
        folders.prepend(pluginFolderOverride());
    for (const QString &folder : folders) {
        QPluginLoader loader(QDir(folder).filePath(QStringLiteral("ostrik_webview")));
        if (QObject *plugin = loader.instance()) {
            factory = qobject_cast<HtmlViewFactory *>(plugin);
            if (factory)
                break;
        }
    }
    return factory;
}

class RealWorld final : public OutsideWorld
{
public:
    bool openInBrowser(const QString &url) override { return QDesktopServices::openUrl(QUrl(url)); }

    int probeHttpStatus(const QString &url) override
    {
        const std::optional<HttpTarget> target = httpTargetFromUrl(url);
        return target ? httpGetStatus(*target) : 0;
    }

    std::unique_ptr<HtmlView> createHtmlView(QWidget *parent) override
    {
        HtmlViewFactory *factory = htmlViewFactory();
        return factory ? factory->createHtmlView(parent) : nullptr;
    }
};

OutsideWorld *&replacement()
{
    static OutsideWorld *world = nullptr;
    return world;
}

} // namespace

OutsideWorld &outsideWorld()
{
    static RealWorld real;
    return replacement() ? *replacement() : real;
}

void setOutsideWorld(OutsideWorld *world)
{
    replacement() = world;
}

void setWebViewPluginFolder(const QString &folder)
{
    pluginFolderOverride() = folder;
}

} // namespace ostrik
