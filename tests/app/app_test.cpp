// The application object and its version record.

#include "app/ostrik_app.h"
#include "ostrik_version.h"

#include <QEventLoop>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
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

// Runs an application whose first event raises `signal`, `times` times, then runs an
// inner event loop where `modal` (as a modal window does), and exits with what exec()
// returned. Exits with 99 where a raise returns although it should have ended the process.
[[noreturn]] void raiseInTheLoop(int signal, int times, bool modal)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    int argc = 1;
    char name[] = "ostrik";
    char *argv[] = {name, nullptr};
    Ostrik app(argc, argv);
    QTimer::singleShot(0, &app, [&] {
        for (int i = 0; i < times; ++i)
            std::raise(signal);
        if (times > 1)
            std::_Exit(99);
        if (modal) {
            QEventLoop inner;
            inner.exec();
        }
    });
    std::_Exit(app.exec());
}

// TERM, INT and HUP end the program as Quit does, with the exit status a shell reports for
// a program that signal ended, also while a modal window runs its own event loop. Without
// this the signal ends the test program. A second signal before the event loop has acted on
// the first ends the program at once (the busy main thread here is the handler that raised
// them), with that status too.
TEST(Ostrik, EndsOnTerminationSignals)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case
    {
        int signal;
        int times;
        bool modal;
        int status;
    };
    for (const Case &c :
         {Case{SIGTERM, 1, false, 143}, Case{SIGINT, 1, false, 130}, Case{SIGHUP, 1, false, 129},
          Case{SIGTERM, 1, true, 143}, Case{SIGTERM, 2, false, 143}, Case{SIGINT, 2, false, 130},
          Case{SIGHUP, 2, false, 129}}) {
        EXPECT_EXIT(raiseInTheLoop(c.signal, c.times, c.modal), testing::ExitedWithCode(c.status),
                    "")
            << "signal " << c.signal << ", " << c.times << " times";
    }
}

} // namespace
