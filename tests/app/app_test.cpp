// The application object and its version record.

#include "app/ostrik_app.h"

#include <gtest/gtest.h>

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

} // namespace
