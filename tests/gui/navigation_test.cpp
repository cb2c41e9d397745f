// The header's links and messages, the pointing hand over the buttons, and the ways out: Quit
// and a window manager's close.

#include "fake_outside_world.h"
#include "gui_test_support.h"
#include "main_window/principal.h"

#include <QCloseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(Navigation, LogoAndAddressOpenTheMakersSite)
{
    Principal *w = Principal::instance();
    FakeOutsideWorld urls;
    QTest::mouseClick(w->Logo(), Qt::LeftButton);
    QTest::mouseClick(w->Label24(), Qt::LeftButton);
    ASSERT_EQ(urls.opened.size(), 2);
    EXPECT_EQ(urls.opened[0], urls.opened[1]);
    EXPECT_TRUE(urls.opened[0].contains(w->Label24()->text())) << urls.opened[0].toStdString();
}

TEST(Navigation, MakerAndProductLabelsShowTheirMessages)
{
    Principal *w = Principal::instance();
    const QString maker = messageFrom([&] { QTest::mouseClick(w->Label1(), Qt::LeftButton); });
    EXPECT_EQ(maker, "Telvanor Audio - Ostrik v1.0.1");
    const QString product = messageFrom([&] { QTest::mouseClick(w->Label25(), Qt::LeftButton); });
    EXPECT_TRUE(product.startsWith("Telvanor Audio - Ostrik v1.0.1 - ©")) << product.toStdString();
}

TEST(Navigation, LogoShowsItsTooltipBelowThePointerAndHidesItOnExit)
{
    Principal *w = Principal::instance();
    w->activateWindow();
    QTest::mouseMove(w->Logo(), QPoint(30, 30));
    EXPECT_EQ(w->Logo()->cursor().shape(), Qt::PointingHandCursor);
    ASSERT_TRUE(waitUntil([] { return QToolTip::isVisible(); })) << "no tooltip over the logo";
    EXPECT_EQ(QToolTip::text(), "Go...!!");
    leave(w->Logo());
    EXPECT_TRUE(waitUntil([] { return !QToolTip::isVisible(); }))
        << "the logo's tooltip stayed after the pointer left";
}

TEST(Navigation, ButtonsShowThePointingHand)
{
    Principal *w = Principal::instance();
    for (QWidget *button :
         {static_cast<QWidget *>(w->Salir()), static_cast<QWidget *>(w->Button1()),
          static_cast<QWidget *>(w->Button2()), static_cast<QWidget *>(w->Button3()),
          static_cast<QWidget *>(w->Btn_Donate2()), static_cast<QWidget *>(w->Calcular())}) {
        QTest::mouseMove(button, QPoint(10, 10));
        EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor)
            << qPrintable(button->objectName());
    }
}

// Runs the event loop, `act` first in it, and returns its exit status (99 when it is still
// running after 5 s).
int exitStatusAfter(QObject *context, const std::function<void()> &act)
{
    QTimer::singleShot(0, context, act);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QApplication::exit(99); });
    watchdog.start(5000);
    return QApplication::exec();
}

TEST(Navigation, QuitEndsTheEventLoopWithStatusZero)
{
    Principal *w = Principal::instance();
    EXPECT_EQ(exitStatusAfter(w, [w] { QTest::mouseClick(w->Salir(), Qt::LeftButton); }), 0);
}

// Where a window manager still offers to close the main window, that ends the program as
// Quit does.
TEST(Navigation, TheWindowManagersCloseEndsTheEventLoopWithStatusZero)
{
    Principal *w = Principal::instance();
    EXPECT_EQ(exitStatusAfter(w,
                              [w] {
                                  QCloseEvent close;
                                  QApplication::sendEvent(w->windowHandle(), &close);
                              }),
              0);
}

} // namespace
