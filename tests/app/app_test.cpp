// The application object and its version record.

#include "app/ostrik_app.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Ostrik, CarriesItsVersionRecord)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    int argc = 1;
    char name[] = "ostrik";
    char *argv[] = {name, nullptr};
    Ostrik app(argc, argv);

    const VersionRecord &v = app.versionRecord();
    EXPECT_EQ((std::vector<int>{v.majorVersion, v.minorVersion, v.bugVersion, v.nonReleaseVersion,
                                v.stageCode}),
              (std::vector<int>{1, 4, 0, 0, 3}));
    EXPECT_EQ(v.company, "Telvanor Audio");
    EXPECT_EQ(v.version, "1.4");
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

} // namespace
