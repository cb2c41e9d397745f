// Secondary windows opened and closed many times leave nothing behind (run under the
// sanitizers, a leak fails the run at exit).

#include "fake_outside_world.h"
#include "main_window/principal.h"
#include "modal_windows.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Opens a window `times` times through `open`, closing each as soon as it shows.
void openAndClose(int times, const std::function<void()> &open)
{
    for (int i = 0; i < times; ++i) {
        QTimer::singleShot(0, [i] {
            if (QWidget *w = QApplication::activeModalWidget())
                w->close();
            else
                ADD_FAILURE() << "no window open at round " << i;
        });
        open();
        settleDeletions();
    }
}

TEST(WindowChurn, AThousandAboutBoxesAndUpdateNoticesLeaveNothing)
{
    FakeOutsideWorld world;
    Principal *main = Principal::instance();
    settleDeletions();
    const int widgets = int(QApplication::allWidgets().size());

    openAndClose(1000, [&] { main->Button1()->click(); });
    EXPECT_EQ(secondaryWindowCount(), 0);
    EXPECT_EQ(int(QApplication::allWidgets().size()), widgets);

    world.probeStatus = 200;
    openAndClose(1000, [&] { main->Button6()->click(); });
    EXPECT_EQ(secondaryWindowCount(), 0);
    EXPECT_EQ(int(QApplication::allWidgets().size()), widgets);
    EXPECT_EQ(world.probed.size(), 1000);
}

} // namespace
