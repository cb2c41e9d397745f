#include "app/ostrik_app.h"

#include <QStyle>
#include <QThreadPool>
#include <QStyleFactory>

Ostrik::Ostrik(int &argc, char **argv)
    : QApplication(argc, argv)
    , m_version{1,
                4,
                0,
                0,
                3,
                QStringLiteral("Telvanor Audio"),
                QStringLiteral("1.4"),
                QStringLiteral("Ostrik PRO")}
{
    setApplicationName(QStringLiteral("Ostrik"));
    setApplicationDisplayName(QStringLiteral("Ostrik"));
    setApplicationVersion(m_version.version);
    setOrganizationName(m_version.company);
    setDesktopFileName(QStringLiteral("ostrik"));
    // Qt paints a large picture on as many threads as there are cores, and starts
    // them all for the window's first frame; here that costs more than it saves.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    // One look on every desktop: the pictures are drawn for a light window.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        setStyle(style);
        setPalette(style->standardPalette());
    }
}
