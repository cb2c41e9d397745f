#include "platform/outside_world.h"

#include "platform/engine_home.h"
#include "platform/html_view_factory.h"
#include "platform/http_probe.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QOpenGLContext>
#include <QPluginLoader>
#include <QProcess>
#include <QProcessEnvironment>
#include <QUrl>

#include <array>
#include <utility>

#include <unistd.h>

// The context that every OpenGL context of the process shares. Qt exports these for its
// own modules but declares them only in its private headers.
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace ostrik {

namespace {

QString &pluginFolderOverride()
{
    static QString folder;
    return folder;
}

// As root with its sandbox on, the web engine ends the whole process instead of
// starting; it is not loaded at all then.
bool webEngineCanStart()
{
    return ::geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")
           || qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(u"--no-sandbox");
}

// The environment the program was started with, taken before the web engine's is set.
const QProcessEnvironment &startEnvironment()
{
    static const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    return environment;
}

// The web engine's home: a private temporary folder, made when the engine is first
// loaded and removed when the program ends.
std::unique_ptr<EngineHome> &engineHome()
{
    static std::unique_ptr<EngineHome> folder;
    return folder;
}

QString engineHomePath()
{
    return QFile::decodeName(QByteArray::fromStdString(engineHome()->path()));
}

// Where the web engine and the libraries it uses put what they write, under its home.
constexpr std::array<std::pair<const char *, const char *>, 6> kEngineFolders{{
    {"HOME", ""},
    {"XDG_CACHE_HOME", "/.cache"},
    {"XDG_CONFIG_HOME", "/.config"},
    {"XDG_DATA_HOME", "/.local/share"},
    {"XDG_STATE_HOME", "/.local/state"},
    {"TMPDIR", ""},
}};

// The web engine writes beside its profile, which keeps nothing: the graphics driver
// caches the engine's shaders in the user's cache folder, and the network stack opens
// a certificate database in $HOME/.pki, and short-lived files of its own in the XDG and
// temporary folders. None can be turned off through the engine. So the drivers' caches
// are turned off, and HOME, the XDG folders and TMPDIR are made the private folder, before
// the first OpenGL context and before the engine is loaded. The engine reads them when
// it first needs them, on threads of its own, so they stay so for the rest of the run;
// only the browser is started with the user's own (see openInBrowser). Folders that
// killed runs left are removed first. False when no private folder can be made: the
// engine is not loaded then.
bool giveTheEngineAHomeOfItsOwn()
{
    if (engineHome())
        return true;
    startEnvironment();
    const std::string tempFolder = engineTempFolder();
    removeLeftEngineHomes(tempFolder);
    std::unique_ptr<EngineHome> folder = EngineHome::make(tempFolder);
    if (!folder)
        return false;
    qputenv("MESA_SHADER_CACHE_DISABLE", "true");
    qputenv("MESA_GLSL_CACHE_DISABLE", "true"); // older Mesa
    qputenv("__GL_SHADER_DISK_CACHE", "0"); // NVIDIA's driver
    // Pointer shapes not yet loaded are looked up under HOME: keep the user's theme.
    if (const QByteArray home = qgetenv("HOME");
        !home.isEmpty() && qEnvironmentVariableIsEmpty("XCURSOR_PATH"))
        qputenv("XCURSOR_PATH", home + "/.local/share/icons:" + home
                                    + "/.icons:/usr/share/icons:/usr/share/pixmaps");
    const QByteArray privateFolder = QByteArray::fromStdString(folder->path());
    for (const auto &[variable, inside] : kEngineFolders)
        qputenv(variable, privateFolder + inside);
    engineHome() = std::move(folder);
    return true;
}

// The web engine draws in OpenGL contexts shared with one global context, and crashes
// without it. Qt makes that context at start-up when asked to, which costs every start
// the loading of the OpenGL drivers; it is made here instead, once a page is to be shown.
// Where OpenGL cannot be had the context stays invalid, and the engine draws without it.
void shareOpenGLContexts()
{
    if (qt_gl_global_share_context())
        return;
    static QOpenGLContext *context = nullptr;
    context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
    qt_gl_set_global_share_context(context);
    qAddPostRoutine([] {
        qt_gl_set_global_share_context(nullptr);
        delete context;
        context = nullptr;
    });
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
        if (!QFileInfo::exists(loader.fileName()))
            continue;
        if (!giveTheEngineAHomeOfItsOwn())
            return nullptr;
        shareOpenGLContexts();
        factory = qobject_cast<HtmlViewFactory *>(loader.instance());
        if (factory)
            break;
    }
    return factory;
}

class RealWorld final : public OutsideWorld
{
public:
    bool openInBrowser(const QString &url) override
    {
        if (!engineHome())
            return QDesktopServices::openUrl(QUrl(url));
        // Qt would start the browser with the process's environment, whose HOME (and
        // more: the engine sets variables of its own) is the web engine's by now;
        // xdg-open, Qt's first choice, gets the environment the program started with.
        QProcess opener;
        opener.setProgram(QStringLiteral("xdg-open"));
        opener.setArguments({QString::fromLatin1(QUrl(url).toEncoded())});
        opener.setProcessEnvironment(startEnvironment());
        return opener.startDetached();
    }

    int probeHttpStatus(const QString &url) override
    {
        const std::optional<HttpTarget> target = httpTargetFromUrl(url);
        return target ? httpGetStatus(*target) : 0;
    }

    std::unique_ptr<HtmlView> createHtmlView(QWidget *parent) override
    {
        HtmlViewFactory *factory = htmlViewFactory();
        return factory ? factory->createHtmlView(parent, engineHomePath()) : nullptr;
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
