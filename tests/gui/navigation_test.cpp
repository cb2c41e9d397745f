// The header's links and messages, the pointing hand over the buttons, and Quit.

#include "fake_outside_world.h"
#include "gui_test_support.h"
#include "main_window/principal.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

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

TEST(Navigation, QuitEndsTheEventLoopWithStatusZero)
{
    Principal *w = Principal::instance();
    QTimer::singleShot(0, w->Salir(), [w] { QTest::mouseClick(w->Salir(), Qt::LeftButton); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QApplication::exit(99); });
    watchdog.start(5000);
    const int status = QApplication::exec();
    EXPECT_EQ(status, 0);
}

} // namespace
