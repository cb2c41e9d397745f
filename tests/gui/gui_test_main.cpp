// Runs the GUI tests inside one application object, with the pictures read from
// the build's resources folder.

#include "platform/pictures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(style);
        QApplication::setPalette(style->standardPalette());
    }
    ostrik::setPictureFolder(QStringLiteral(OSTRIK_TEST_RESOURCES_DIR));

    // A modal dialog that no test answers would hang the run: fail and close it. The bound
    // stands well above what a busy machine makes of a test that answers its dialog.
    constexpr qint64 kLongestAnswer = 20000;
    QPointer<QWidget> modal;
    QElapsedTimer openFor;
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        QWidget *now = QApplication::activeModalWidget();
        if (now != modal) {
            modal = now;
            openFor.start();
        } else if (modal && openFor.elapsed() > kLongestAnswer) {
            ADD_FAILURE() << "an unexpected modal dialog stayed open: "
                          << qPrintable(modal->windowTitle());
            modal->close();
        }
    });
    watchdog.start(100);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
