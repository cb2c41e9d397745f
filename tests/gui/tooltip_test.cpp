// Where the one tooltip service puts the tip: its top left exactly where asked,
// 20 pixels below the pointer for the program's tooltips, following the pointer;
// that a hidden tip is gone at once and can be shown again at once; and that the tip
// takes no input.

#include "gui_test_support.h"
#include "platform/services.h"

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QToolTip>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

namespace services = ostrik::services;

class Tooltip : public ::testing::Test
{
protected:
    ~Tooltip() override { services::hideTooltip(); }
};

TEST_F(Tooltip, StandsTwentyPixelsBelowThePointer)
{
    QCursor::setPos(300, 200);
    services::showTooltipBelowPointer("Click to copy!");
    QWidget *tip = shownTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(QToolTip::text(), "Click to copy!");
    EXPECT_EQ(tip->pos(), QPoint(300, 220));
}

TEST_F(Tooltip, FollowsThePointerWithTheSameText)
{
    QCursor::setPos(100, 100);
    services::showTooltipBelowPointer("Go...!!");
    QCursor::setPos(140, 130);
    services::showTooltipBelowPointer("Go...!!");
    QWidget *tip = shownTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->pos(), QPoint(140, 150));
}

TEST_F(Tooltip, ReplacesTheTipShownBeforeAndHides)
{
    services::showTooltip("first", QPoint(50, 60));
    services::showTooltip("second", QPoint(70, 80));
    QWidget *tip = shownTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(QToolTip::text(), "second");
    EXPECT_EQ(tip->pos(), QPoint(70, 80));
    services::hideTooltip();
    EXPECT_TRUE(waitUntil([] { return !QToolTip::isVisible(); }));
}

// Hiding is done when it returns, and the same tip shown again right after stays:
// nothing left over from the hiding takes it away later.
TEST_F(Tooltip, HidesAtOnceAndShowsAgainRightAfter)
{
    services::showTooltip("Click to copy!", QPoint(120, 140));
    ASSERT_NE(shownTip(), nullptr);
    services::hideTooltip();
    EXPECT_FALSE(QToolTip::isVisible()) << "the tip stayed after it was hidden";

    services::showTooltip("Click to copy!", QPoint(120, 172));
    ASSERT_TRUE(waitPastTimersOf(400));
    QWidget *tip = shownTip();
    ASSERT_NE(tip, nullptr) << "the tip shown again went away by itself";
    EXPECT_EQ(QToolTip::text(), "Click to copy!");
    EXPECT_EQ(tip->pos(), QPoint(120, 172));
}

// The tip stands where the pointer goes next (the next value of a column is 20 pixels
// below) and takes no input, so that what lies under it gets the pointer. So does the tip
// that replaces one Qt showed for a control's own tooltip text, which would take it.
bool takesNoInput()
{
    const QWidget *tip = shownTip();
    return tip && tip->windowHandle()
           && tip->windowHandle()->flags().testFlag(Qt::WindowTransparentForInput);
}

TEST_F(Tooltip, TakesNoInput)
{
    services::showTooltip("Click to copy!", QPoint(120, 140));
    EXPECT_TRUE(takesNoInput()) << "a new tip";

    services::hideTooltip();
    QToolTip::showText(QPoint(200, 200), "here your TEMPO");
    ASSERT_NE(shownTip(), nullptr);
    ASSERT_FALSE(takesNoInput()) << "Qt's own tip passes the pointer: nothing to show here";
    services::showTooltip("Click to copy!", QPoint(120, 172));
    EXPECT_TRUE(takesNoInput()) << "the tip over one of Qt's own";
    ASSERT_NE(shownTip(), nullptr);
    EXPECT_EQ(QToolTip::text(), "Click to copy!");
    EXPECT_EQ(shownTip()->pos(), QPoint(120, 172));
}

// A control's own tooltip text (the frequency value's "Click to copy!") is shown where Qt
// shows it, in a tip that takes no input either.
TEST_F(Tooltip, AControlsOwnTipTakesNoInput)
{
    QWidget control;
    control.setToolTip("Click to copy!");
    services::letOwnTooltipPassThePointer(&control);
    control.setGeometry(100, 100, 120, 20);
    control.show();
    const QPoint at = control.mapToGlobal(QPoint(10, 10));
    QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), at);
    QApplication::sendEvent(&control, &help);
    ASSERT_NE(shownTip(), nullptr);
    EXPECT_EQ(QToolTip::text(), "Click to copy!");
    EXPECT_TRUE(takesNoInput());
}

TEST_F(Tooltip, StaysOnTheScreenAtItsEdges)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    services::showTooltip("Click to copy!", screen.bottomRight());
    QWidget *tip = shownTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(screen.contains(tip->frameGeometry()));
}

} // namespace
