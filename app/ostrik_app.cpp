#include "app/ostrik_app.h"

#include "ostrik_version.h"
#include "platform/termination_signals.h"

#include <QStyle>
#include <QThreadPool>
#include <QStyleFactory>

Ostrik::Ostrik(int &argc, char **argv)
    : QApplication(argc, argv)
    , m_version{OSTRIK_VERSION_MAJOR,
                OSTRIK_VERSION_MINOR,
                0,
                0,
                3,
                QStringLiteral("Telvanor Audio"),
                QStringLiteral(OSTRIK_VERSION_MAJOR_MINOR),
                QStringLiteral("Ostrik PRO")}
{
    // No display name: Qt would append it to every window title that does not end with
    // it, and the windows carry their own titles as they are.
    setApplicationName(QStringLiteral("Ostrik"));
    setApplicationVersion(m_version.version);
    setOrganizationName(m_version.company);
    setDesktopFileName(QStringLiteral("ostrik"));
    // Every window is laid out by pixels from left to right: neither -reverse nor a
    // right-to-left language may mirror parts of it.
    setLayoutDirection(Qt::LeftToRight);
    // Qt splits the conversion and drawing of large images across its global thread
    // pool, which would start a thread per core for the first frame; one is enough.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    // One look on every desktop: the pictures are drawn for a light window.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        setStyle(style);
        setPalette(style->standardPalette());
    }
    // A logout, `kill` or Ctrl+C ends the program as Quit does (main() caught the signals
    // before anything else; here the event loop is told of them).
    ostrik::endOnTerminationSignals();
}
