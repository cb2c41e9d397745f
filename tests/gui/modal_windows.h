#pragma once

#include "fake_outside_world.h"
#include "main_window/principal.h"
#include "widgets/modal_window.h"
#include "windows/about.h"
#include "windows/update.h"
#include "windows/web_pages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

// Every secondary window, for the tests that look at each of them.
inline constexpr std::array kEverySecondaryWindow{
    &ostrik::getWindow<About>, &ostrik::getWindow<UPDATE>, &ostrik::getWindow<Youtube>,
    &ostrik::getWindow<Donate>, &ostrik::getWindow<MiWeb>};

using ModalStep = std::function<void(ostrik::ModalWindow *window)>;

// Runs `open`, which shows secondary windows modally, and each step on the next such
// window to become the active modal one, in order. Every step ends its window's
// modal showing (closes it, or opens the next window from inside it), as a person
// would. Returns how many steps ran; a window that no step closes is failed and
// closed by the test main's watchdog.
inline std::size_t runModalSteps(const std::function<void()> &open,
                                 const std::vector<ModalStep> &steps)
{
    std::size_t next = 0;
    int idleTicks = 0;
    QPointer<ostrik::ModalWindow> last;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *window = qobject_cast<ostrik::ModalWindow *>(QApplication::activeModalWidget());
        if (window && window != last && !window->isClosed() && next < steps.size()) {
            last = window;
            idleTicks = 0;
            // A new timer, so that the poll goes on while the step shows the next window.
            poll.start();
            steps[next++](window);
        } else if (++idleTicks > 200 || next == steps.size()) {
            poll.stop();
        }
    });
    poll.start();
    open();
    return next;
}

// Runs the deletions that closed windows have left for the event loop.
inline void settleDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The secondary windows that exist, closed or not.
inline int secondaryWindowCount()
{
    int count = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        count += qobject_cast<ostrik::ModalWindow *>(w) != nullptr;
    return count;
}

// The main window open, no secondary window left over, and a fake outside world so
// that nothing leaves the process.
class SecondaryWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settleDeletions();
        ASSERT_EQ(secondaryWindowCount(), 0) << "a window was left over by an earlier test";
        main = Principal::instance();
    }
    void TearDown() override
    {
        settleDeletions();
        EXPECT_EQ(secondaryWindowCount(), 0) << "the test left a secondary window behind";
    }

    static void click(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton); }

    Principal *main = nullptr;
    FakeOutsideWorld world;
};
