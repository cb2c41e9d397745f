// Message boxes: each stands over the window it comes from, kept on the screen, and is
// transient for that window; a later box paints with what the first one cached.

#include "fake_outside_world.h"
#include "fresh_principal.h"
#include "gui_test_support.h"
#include "main_window/principal.h"
#include "modal_windows.h"
#include "windows/about.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using ostrik::ModalWindow;

// The message box up now, or nullptr.
QMessageBox *shownBox()
{
    return qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
}

// Where the box stood and which window it was transient for, while it was up.
struct SeenBox
{
    QString text;
    QRect geometry;
    QRect frame;
    const QWindow *transientParent = nullptr;
    qint64 buttonPalette = 0;
};

SeenBox boxFrom(const std::function<void()> &action)
{
    SeenBox seen;
    seen.text = messageFrom(action, [&seen] {
        QMessageBox *box = shownBox();
        seen.geometry = box->geometry();
        seen.frame = box->frameGeometry();
        seen.transientParent = box->windowHandle()->transientParent();
        seen.buttonPalette = box->button(QMessageBox::Ok)->palette().cacheKey();
    });
    return seen;
}

class MessageBoxes : public SecondaryWindowTest
{
protected:
    void SetUp() override
    {
        SecondaryWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        main = freshPrincipal();
        // The offscreen platform's screen, which the cases below are written for.
        ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
    }

    // Puts the main window's inside (its frame aside) at `origin`.
    void placeMainWindow(QPoint origin) { main->setGeometry(QRect(origin, main->size())); }
};

// Where a box stands along one axis: its middle at a place, or its frame's start or end at
// the screen's edge.
struct Along
{
    enum { Middle, Start, End } by;
    int at;
};

::testing::AssertionResult standsAlong(int start, int size, Along along)
{
    const int actual = along.by == Along::Middle  ? start + size / 2
                       : along.by == Along::Start ? start
                                                  : start + size;
    if (qAbs(actual - along.at) <= (along.by == Along::Middle ? 1 : 0))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at " << actual << " (from " << start << ", size "
                                         << size << "), expected " << along.at;
}

struct Placement
{
    const char *name;
    QPoint mainWindow; // 660 x 800
    Along x;
    Along y;
};

constexpr auto kMiddle = Along::Middle;
constexpr auto kStart = Along::Start;
constexpr auto kEnd = Along::End;

// The screen is 800 x 800.
const Placement kPlacements[] = {
    {"in_the_middle_of_the_main_window", {70, -150}, {kMiddle, 400}, {kMiddle, 250}},
    {"main_window_at_the_top_left", {0, 0}, {kMiddle, 330}, {kMiddle, 400}},
    {"kept_off_the_right_edge", {500, -150}, {kEnd, 800}, {kMiddle, 250}},
    {"kept_off_the_left_edge", {-600, -150}, {kStart, 0}, {kMiddle, 250}},
    {"kept_off_the_bottom_edge", {70, 400}, {kMiddle, 400}, {kEnd, 800}},
    {"kept_off_the_top_edge", {70, -700}, {kMiddle, 400}, {kStart, 0}},
    {"main_window_far_off_in_a_corner", {3000, 3000}, {kEnd, 800}, {kEnd, 800}},
};

TEST_F(MessageBoxes, StandOverTheMainWindowKeptOnTheScreen)
{
    for (const Placement &p : kPlacements) {
        SCOPED_TRACE(p.name);
        placeMainWindow(p.mainWindow);
        const SeenBox box = boxFrom([&] { click(main->Label1()); });
        ASSERT_EQ(box.text, "Telvanor Audio - Ostrik v1.0.1");
        const QRect &x = p.x.by == Along::Middle ? box.geometry : box.frame;
        const QRect &y = p.y.by == Along::Middle ? box.geometry : box.frame;
        EXPECT_TRUE(standsAlong(x.x(), x.width(), p.x));
        EXPECT_TRUE(standsAlong(y.y(), y.height(), p.y));
        EXPECT_EQ(box.transientParent, main->windowHandle());
    }
}

TEST_F(MessageBoxes, ATempoOutOfRangeIsReportedOverTheMainWindow)
{
    placeMainWindow({0, 0});
    main->YourTEMPO()->setText(QStringLiteral("0"));
    const SeenBox box = boxFrom([&] { click(main->Calcular()); });
    EXPECT_TRUE(box.text.startsWith("Hello, select TEMPO")) << box.text.toStdString();
    EXPECT_LE(qAbs(box.geometry.center().x() - 330), 1) << box.geometry.x();
    EXPECT_LE(qAbs(box.geometry.center().y() - 400), 1) << box.geometry.y();
    EXPECT_EQ(box.transientParent, main->windowHandle());
}

TEST_F(MessageBoxes, StandOverTheSecondaryWindowTheyComeFrom)
{
    placeMainWindow({0, 0});
    SeenBox box;
    QRect about;
    const auto steps
        = runModalSteps([&] { click(main->Button1()); }, {[&](ModalWindow *w) {
                            about = w->geometry();
                            box = boxFrom([&] { click(static_cast<About *>(w)->Label1()); });
                            EXPECT_EQ(box.transientParent, w->windowHandle());
                            w->close();
                        }});
    ASSERT_EQ(steps, 1u);
    EXPECT_EQ(box.text, "Telvanor Audio - Ostrik v1.0.1");
    EXPECT_LE(qAbs(box.geometry.center().x() - about.center().x()), 1) << box.geometry.x();
    EXPECT_LE(qAbs(box.geometry.center().y() - about.center().y()), 1) << box.geometry.y();
}

// The style caches the pictures of a box's frame and button under the palette it paints
// with: a box painting with a palette of its own caches them anew, and keeps them.
TEST_F(MessageBoxes, ALaterBoxPaintsWithTheFirstOnesPalette)
{
    placeMainWindow({70, -150});
    const SeenBox first = boxFrom([&] { click(main->Label1()); });
    const SeenBox second = boxFrom([&] { click(main->Label25()); });
    const SeenBox third = boxFrom([&] { click(main->Label1()); });
    ASSERT_FALSE(first.text.isEmpty());
    ASSERT_FALSE(second.text.isEmpty());
    EXPECT_EQ(second.buttonPalette, first.buttonPalette);
    EXPECT_EQ(third.buttonPalette, first.buttonPalette);
}

} // namespace
