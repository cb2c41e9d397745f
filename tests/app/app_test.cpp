// The application object and its version record.

#include "app/ostrik_app.h"
#include "ostrik_version.h"

#include <QEventLoop>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <vector>

namespace {

TEST(Ostrik, CarriesItsVersionRecord)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    int argc = 1;
    char name[] = "ostrik";
    char *argv[] = {name, nullptr};
    Ostrik app(argc, argv);

    // The version of project() in CMakeLists.txt, whatever it is: its first two numbers,
    // and its first two parts as the version text. The bug version stays 0.
    const QStringList project = QStringLiteral(OSTRIK_VERSION).split(u'.');
    ASSERT_GE(project.size(), 2);
    const VersionRecord &v = app.versionRecord();
    EXPECT_EQ((std::vector<int>{v.majorVersion, v.minorVersion, v.bugVersion, v.nonReleaseVersion,
                                v.stageCode}),
              (std::vector<int>{project[0].toInt(), project[1].toInt(), 0, 0, 3}));
    EXPECT_EQ(v.company, "Telvanor Audio");
    EXPECT_EQ(v.version, project[0] + u'.' + project[1]);
    EXPECT_EQ(v.description, "Ostrik PRO");
    EXPECT_EQ(QApplication::applicationName(), "Ostrik");
}

// Qt's own -reverse option would mirror the tab bar and the text alignments.
TEST(Ostrik, LaysOutLeftToRightWhateverTheOptions)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    char name[] = "ostrik";
    char reverse[] = "-reverse";
    char *argv[] = {name, reverse, nullptr};
    int argc = 2;
    Ostrik app(argc, argv);

    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(argc, 1) << "Qt did not take -reverse as its own option";
}

// TERM, INT and HUP end the program as Quit does, with the exit status a shell reports for
// a program that signal ended, also while a modal window runs its own event loop. Without
// this the signal ends the test program.
TEST(Ostrik, EndsOnTerminationSignalsAsQuitDoes)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    struct Case
    {
        int signal;
        bool modal;
        int status;
    };
    for (const Case &c : {Case{SIGTERM, false, 143}, Case{SIGINT, false, 130},
                          Case{SIGHUP, false, 129}, Case{SIGTERM, true, 143}}) {
        int argc = 1;
        char name[] = "ostrik";
        char *argv[] = {name, nullptr};
        Ostrik app(argc, argv);
        bool innerEnded = false;
        QTimer::singleShot(0, &app, [&] {
            std::raise(c.signal);
            if (c.modal) {
                QEventLoop inner;
                inner.exec();
                innerEnded = true;
            }
        });
        EXPECT_EQ(app.exec(), c.status) << "signal " << c.signal;
        EXPECT_EQ(innerEnded, c.modal);
    }
}

} // namespace
