// The about box, the three web page windows and their openers: where they open,
// what their controls do, and that each lives from its opening to its closing.

#include "fake_outside_world.h"
#include "gui_test_support.h"
#include "main_window/principal.h"
#include "modal_windows.h"
#include "ostrik_version.h"
#include "platform/services.h"
#include "windows/about.h"
#include "windows/web_pages.h"

#include <QAccessible>
#include <QClipboard>
#include <QCloseEvent>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using ostrik::ModalWindow;

// The plain form of the maker's address: the about box's logo and address label open it, and so
// does the main window's Label24.
const QString kSite = "http://telvanoraudio.example";
// The secure form, loaded by the Web Site window and handed to the browser by its View in Browser
// button.
const QString kSiteHttps = "https://telvanoraudio.example";
const QString kDonationPage = "https://telvanoraudio.example/donate";
// Loaded by the video window, which has no Reload button.
const QString kVideoChannel = "https://video.example/@telvanoraudio/videos";
// The message shown by three about-box labels (Label25, Label26 and Version_About); Label1 shows
// only its first part.
const QString kProductMessage
    = "Telvanor Audio - Ostrik v1.0.1 - © 2026 Telvanor Audio. All rights reserved.";

// The main window at a known place.
class SecondaryWindows : public SecondaryWindowTest
{
protected:
    void SetUp() override
    {
        SecondaryWindowTest::SetUp();
        // A fatal failure in the base setup ends the setup here, so main is not placed.
        if (HasFatalFailure())
            return;
        // Main sits at 630, 125 with the 660 by 800 frame that kOpeners and the about-Donate test
        // show the web windows sharing; every expected place in kOpeners rests on this position.
        main->setGeometry(630, 125, Principal::kWidth, Principal::kHeight);
    }
};

// One main-window button, the window it must open, where that window must land, and the control
// inside it that closes it.
struct Opener
{
    const char *button;
    const char *title;
    QRect placed; // with the main window at 630, 125
    // Looked up inside the opened window, so the about box's Button1 is a different control from
    // the main window's Button1 that opens it.
    const char *closeButton;
};

// The about box lands centred over main: 630 + (660 - 482) / 2 = 719 and 125 + (800 - 142) / 2 =
// 454. The web windows take main's own frame.
const Opener kOpeners[] = {
    {"Button1", "About Ostrik", {719, 454, 482, 142}, "Button1"},
    {"Button2", "Youtube Tutorials", {630, 125, 660, 800}, "Button2"},
    {"Button3", "Web Site", {630, 125, 660, 800}, "Button2"},
    {"Btn_Donate2", "Donate", {630, 125, 660, 800}, "Button2"},
};

TEST_F(SecondaryWindows, EachButtonOpensItsWindowModallyOverTheMainWindow)
{
    for (const Opener &o : kOpeners) {
        SCOPED_TRACE(o.button);
        // A guarded pointer, so that after settleDeletions a destroyed window reads as null
        // instead of dangling.
        QPointer<ModalWindow> shown;
        // runModalSteps performs the trigger, hands each modal window that comes up to the next
        // step, and returns how many steps ran.
        const auto steps = runModalSteps(
            [&] { click(controlNamed(main, o.button)); }, {[&](ModalWindow *w) {
                shown = w;
                EXPECT_EQ(w->windowTitle(), o.title);
                EXPECT_EQ(w->geometry(), o.placed);
                EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
                // No widget parent: the tie to main exists only between the window handles,
                // checked next.
                EXPECT_EQ(w->parentWidget(), nullptr);
                // So that window managers keep it with the main window.
                EXPECT_EQ(w->windowHandle()->transientParent(), main->windowHandle());
                EXPECT_EQ(w->windowType(), Qt::Dialog);
                // Closing from inside the step ends the modal window, which lets runModalSteps
                // return.
                click(controlNamed(w, o.closeButton));
            }});
        // Zero steps means the click opened nothing and the later checks would mean nothing, hence
        // ASSERT.
        ASSERT_EQ(steps, 1u) << "no window opened";
        // Closing only schedules destruction; the guarded pointer turns null once the deferred
        // deletions are processed.
        settleDeletions();
        EXPECT_TRUE(shown.isNull()) << "Close left the window alive";
    }
}

TEST_F(SecondaryWindows, CloseDestroysTheWindowAndTheNextPressBuildsANewOne)
{
    QPointer<ModalWindow> first;
    runModalSteps([&] { click(main->Button1()); }, {[&](ModalWindow *w) {
                      first = w;
                      // After Close the box is hidden and the getter no longer finds it: the call
                      // builds a second box, which is closed at once so only the first one is
                      // under test.
                      click(static_cast<About *>(w)->Button1());
                      EXPECT_TRUE(w->isHidden());
                      EXPECT_NE(ostrik::getWindow<About>(), w) << "a closed box is found again";
                      ostrik::getWindow<About>()->close();
                  }});
    settleDeletions();
    // The second press must meet no leftover box, so the test stops here if the first one
    // survived.
    ASSERT_TRUE(first.isNull());
    const auto steps = runModalSteps([&] { click(main->Button1()); }, {[&](ModalWindow *w) {
                                         auto *about = static_cast<About *>(w);
                                         EXPECT_EQ(about->Version_About()->text(), OSTRIK_VERSION);
                                         // The new box lands at the same place over main as the
                                         // first, 719, 454.
                                         EXPECT_EQ(w->geometry().topLeft(), QPoint(719, 454));
                                         click(about->Button1());
                                     }});
    EXPECT_EQ(steps, 1u);
}

TEST_F(SecondaryWindows, EveryGetterCallFindsTheOneOpenWindow)
{
    // Opened directly through the getter, without a modal loop; the second call must return the
    // same object.
    ModalWindow *youtube = ostrik::getWindow<Youtube>();
    EXPECT_EQ(ostrik::getWindow<Youtube>(), youtube);
    // The fake world logs each page load; a single entry shows the window was built and loaded
    // once.
    EXPECT_EQ(world.pages, QStringList{"load " + kVideoChannel}) << "built twice or not loaded";
    youtube->close();
}

TEST_F(SecondaryWindows, EscapeAndTheWindowManagersCloseEndTheWindowLikeClose)
{
    QPointer<ModalWindow> byEscape;
    QPointer<ModalWindow> byManager;
    const auto steps = runModalSteps(
        [&] {
            click(main->Button3());
            click(main->Btn_Donate2());
        },
        {[&](ModalWindow *w) {
             byEscape = w;
             QTest::keyClick(w, Qt::Key_Escape);
         },
         [&](ModalWindow *w) {
             byManager = w;
             // Sent to the window handle rather than to the widget, the way a window manager's
             // close request arrives.
             QCloseEvent close;
             QApplication::sendEvent(w->windowHandle(), &close);
         }});
    ASSERT_EQ(steps, 2u);
    settleDeletions();
    EXPECT_TRUE(byEscape.isNull());
    EXPECT_TRUE(byManager.isNull());
}

TEST_F(SecondaryWindows, AboutDonateClosesTheBoxAndOpensTheDonationWindowOverTheMainWindow)
{
    QPointer<ModalWindow> about;
    const auto steps
        = runModalSteps([&] { click(main->Button1()); },
                        {[&](ModalWindow *w) {
                             about = w;
                             // The about box's own Donate button: the donation window comes up as
                             // the second step while the box still exists, closed and hidden.
                             click(static_cast<About *>(w)->Btn_Donate1());
                         },
                         [&](ModalWindow *w) {
                             EXPECT_EQ(w->windowTitle(), "Donate");
                             // The guard keeps a box destroyed too early from being dereferenced;
                             // the check then fails instead.
                             EXPECT_TRUE(about && about->isClosed());
                             EXPECT_TRUE(about && about->isHidden());
                             // The donation window takes main's frame and main as its transient
                             // parent, not the about box that opened it.
                             EXPECT_EQ(w->geometry(), main->geometry());
                             EXPECT_EQ(w->windowHandle()->transientParent(), main->windowHandle());
                             click(static_cast<Donate *>(w)->Button2());
                         }});
    ASSERT_EQ(steps, 2u);
    settleDeletions();
    // Only after the deferred deletions is the closed about box gone.
    EXPECT_TRUE(about.isNull());
}

TEST_F(SecondaryWindows, AboutBoxOpensItsVersionCentredOnTheScreen)
{
    // Built through the getter without main's button, the box centres on the available screen
    // area: with 1920 by 1040 it lands at (1920 - 482) / 2 = 719 and (1040 - 142) / 2 = 449.
    ModalWindow *box = ostrik::getWindow<About>();
    const QSize available = ostrik::services::mainScreenAvailableSize();
    EXPECT_EQ(box->geometry().topLeft(),
              QPoint((available.width() - 482) / 2, (available.height() - 142) / 2));
    EXPECT_EQ(static_cast<About *>(box)->Version_About()->text(), OSTRIK_VERSION);
    box->close();
}

TEST_F(SecondaryWindows, AboutBoxLinksAndMessages)
{
    auto *box = static_cast<About *>(ostrik::getWindow<About>());
    click(box->Logo());
    click(box->Label24());
    // One entry per click, Logo then Label24, both the plain address; clicking the address leaves
    // its text unchanged.
    EXPECT_EQ(world.opened, QStringList({kSite, kSite}));
    EXPECT_EQ(box->Label24()->text(), "telvanoraudio.example");
    // messageFrom runs the action and returns the text of the message it brought up.
    EXPECT_EQ(messageFrom([&] { click(box->Label1()); }), "Telvanor Audio - Ostrik v1.0.1");
    for (QWidget *label : {box->Label25(), box->Label26(), box->Version_About()})
        EXPECT_EQ(messageFrom([&] { click(label); }), kProductMessage)
            << qPrintable(label->objectName());
    // None of the clicks above may close the box.
    EXPECT_FALSE(box->isClosed()) << "a link or message closed the box";
    box->close();
}

// A screen reader finds the logo and the address as links to the maker's site, which
// its action opens as a click does, and nothing of the invisible hover zone.
TEST_F(SecondaryWindows, AboutBoxLinksReadAsLinks)
{
    auto *box = static_cast<About *>(ostrik::getWindow<About>());
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(box);
    QStringList names;
    // Walks the box's accessible children: the hover zone must not be among them, and their names
    // are kept so the links can be found among them below.
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        EXPECT_NE(child->object(), box->Rectangle1());
        names << child->text(QAccessible::Name);
    }
    for (QWidget *link :
         {static_cast<QWidget *>(box->Logo()), static_cast<QWidget *>(box->Label24())}) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(link);
        EXPECT_EQ(iface->role(), QAccessible::Link);
        EXPECT_TRUE(names.contains(iface->text(QAccessible::Name)));
        EXPECT_EQ(iface->text(QAccessible::Description), "Opens the maker's site in the browser");
        // The press action must open the site as a click does, so the two presses log the same two
        // entries as two clicks.
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    EXPECT_EQ(world.opened, QStringList({kSite, kSite}));
    box->close();
}

TEST_F(SecondaryWindows, AboutBoxPointerFeedback)
{
    auto *box = static_cast<About *>(ostrik::getWindow<About>());
    // Shown so that the pointer moves below reach the controls.
    box->show();
    ostrik::Label *site = box->Label24();
    // Entering alone leaves the arrow; the hand appears only once the pointer moves inside the
    // address label, and leaving restores the arrow.
    enter(site, QPoint(5, 5));
    EXPECT_EQ(site->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(site, QPoint(10, 10));
    EXPECT_EQ(site->cursor().shape(), Qt::PointingHandCursor);
    leave(site);
    EXPECT_EQ(site->cursor().shape(), Qt::ArrowCursor);

    for (QWidget *control :
         {static_cast<QWidget *>(box->Button1()), static_cast<QWidget *>(box->Logo()),
          static_cast<QWidget *>(box->Btn_Donate1())}) {
        QTest::mouseMove(control, QPoint(5, 5));
        EXPECT_EQ(control->cursor().shape(), Qt::PointingHandCursor)
            << qPrintable(control->objectName());
    }
    leave(box->Button1());
    EXPECT_EQ(box->Button1()->cursor().shape(), Qt::ArrowCursor);
    // These labels never had a cursor set on them, so none of them shows its own.
    for (QWidget *label : {box->Label1(), box->Label25(), box->Label26(), box->Version_About()})
        EXPECT_FALSE(label->testAttribute(Qt::WA_SetCursor)) << qPrintable(label->objectName());
    box->close();
}

// The hover zone is drawn in colours that let nothing through: where no later control
// covers it, the box shows its own background.
TEST_F(SecondaryWindows, AboutBoxHoverZoneIsInvisible)
{
    auto *box = static_cast<About *>(ostrik::getWindow<About>());
    ostrik::RectangleControl *zone = box->Rectangle1();
    EXPECT_EQ(zone->borderColour(), ostrik::Colour(0xFF000000));
    EXPECT_EQ(zone->fillColour(), ostrik::Colour(0xFFF6F6F6));
    // Disabled, so the zone takes no clicks.
    EXPECT_FALSE(zone->isEnabled());
    const QImage drawn = box->grab().toImage();
    // The zone spans x 41 to 237 and y 75 to 94, so y 100 lies just below it.
    const QColor background = drawn.pixelColor(100, 100); // just below the zone
    // Top edge, middle and bottom row at x 100 to 104, between the logo's right edge at 94 and the
    // labels starting at 107, so no later control covers these points.
    for (QPoint p : {QPoint(100, 75), QPoint(100, 85), QPoint(104, 94)})
        EXPECT_EQ(drawn.pixelColor(p), background) << p.x() << "," << p.y();
    box->close();
}

struct WebWindowCase
{
    const char *button;
    QString address;
    const char *viewInBrowser;
    // Names the Reload button; the video window has none, so its reload check is skipped.
    const char *reload; // nullptr: the window has none
};

// Close is Button2 in every web window, while the View in Browser button has a different name in
// each.
const WebWindowCase kWebWindows[] = {
    {"Button2", kVideoChannel, "Button4", nullptr},
    {"Button3", kSiteHttps, "Button5", "Reload"},
    {"Btn_Donate2", kDonationPage, "Button3", "Reload1"},
};

TEST_F(SecondaryWindows, WebWindowsLoadTheirPageAndReloadIt)
{
    for (const WebWindowCase &c : kWebWindows) {
        SCOPED_TRACE(c.button);
        // Cleared per case so the log holds only this window's loads.
        world.pages.clear();
        runModalSteps([&] { click(controlNamed(main, c.button)); }, {[&](ModalWindow *w) {
                          EXPECT_EQ(world.pages, QStringList{"load " + c.address});
                          if (c.reload) {
                              // Reload must add a second, identical load and leave the window
                              // open.
                              click(controlNamed(w, c.reload));
                              EXPECT_EQ(world.pages.size(), 2);
                              EXPECT_EQ(world.pages.value(1), "load " + c.address);
                              EXPECT_FALSE(static_cast<ModalWindow *>(w)->isClosed());
                          }
                          click(controlNamed(w, "Button2"));
                      }});
        // Loading into the viewer must never open the system browser.
        EXPECT_TRUE(world.opened.isEmpty()) << "a web window handed its page to the browser";
    }
}

TEST_F(SecondaryWindows, ViewInBrowserClosesTheWindowThenOpensTheConfiguredPage)
{
    for (const WebWindowCase &c : kWebWindows) {
        SCOPED_TRACE(c.button);
        // Cleared per case so each check sees only this window's hand-off.
        world.opened.clear();
        QPointer<ModalWindow> shown;
        const auto steps
            = runModalSteps([&] { click(controlNamed(main, c.button)); }, {[&](ModalWindow *w) {
                                shown = w;
                                // The click itself must end the modal window, since no close step
                                // follows.
                                click(controlNamed(w, c.viewInBrowser));
                            }});
        ASSERT_EQ(steps, 1u);
        // Exactly one hand-off, carrying this window's own address.
        EXPECT_EQ(world.opened, QStringList{c.address});
        settleDeletions();
        EXPECT_TRUE(shown.isNull());
    }
}

TEST_F(SecondaryWindows, NoBrowserIsReportedWithTheAddress)
{
    // The fake world now refuses every browser request.
    world.browserOpens = false;
    // Main's address label reports the failure and names the plain address.
    EXPECT_EQ(messageFrom([&] { click(main->Label24()); }),
              "No web browser could be opened for " + kSite);
    // The web window has closed by then: the box belongs to the main window.
    const QWindow *boxOwner = nullptr;
    runModalSteps(
        [&] { click(main->Button3()); }, {[&](ModalWindow *w) {
            // The second callback runs while the failure message is open and records which window
            // owns it.
            const QString text = messageFrom(
                [&] { click(static_cast<MiWeb *>(w)->Button5()); },
                [&] {
                    boxOwner = QApplication::activeModalWidget()->windowHandle()->transientParent();
                });
            EXPECT_EQ(text, "No web browser could be opened for " + kSiteHttps);
        }});
    // The owner is main, not the web window that asked for the browser.
    EXPECT_EQ(boxOwner, main->windowHandle());
}

TEST_F(SecondaryWindows, WebWindowButtonsShowTheirTooltipsAndPointer)
{
    auto *site = static_cast<MiWeb *>(ostrik::getWindow<MiWeb>());
    // Only the Web Site window sets tooltips on Close and View in Browser; Donate sets one on
    // Reload1 alone, and the video window sets none.
    EXPECT_EQ(site->Button2()->toolTip(), "Close window");
    EXPECT_EQ(site->Button5()->toolTip(), "Open in browser");
    EXPECT_EQ(site->Reload()->toolTip(), "Reload Website");
    // Shown so that hover events reach Reload.
    site->show();
    QTest::mouseMove(site->Reload(), QPoint(5, 5));
    EXPECT_EQ(site->Reload()->cursor().shape(), Qt::PointingHandCursor);
    leave(site->Reload());
    EXPECT_EQ(site->Reload()->cursor().shape(), Qt::ArrowCursor);
    site->close();

    auto *donate = static_cast<Donate *>(ostrik::getWindow<Donate>());
    EXPECT_EQ(donate->Reload1()->toolTip(), "Reload Website");
    EXPECT_TRUE(donate->Button2()->toolTip().isEmpty());
    // The canvas stays hidden yet carries a picture.
    EXPECT_TRUE(donate->Canvas1()->isHidden());
    EXPECT_EQ(donate->Canvas1()->backdrop(), ostrik::Pictures::mouse());
    donate->close();

    auto *youtube = static_cast<Youtube *>(ostrik::getWindow<Youtube>());
    for (QWidget *button : {youtube->Button2(), youtube->Button4()})
        EXPECT_TRUE(button->toolTip().isEmpty());
    youtube->close();
}

TEST_F(SecondaryWindows, WebWindowsCentreThemselvesOnTheScreenExceptTheVideoWindow)
{
    const QSize available = ostrik::services::mainScreenAvailableSize();
    // With 1920 by 1040 available this gives (630, 120).
    const QPoint centred((available.width() - 660) / 2, (available.height() - 800) / 2);
    for (ModalWindow *w : {ostrik::getWindow<MiWeb>(), ostrik::getWindow<Donate>()}) {
        EXPECT_EQ(w->geometry().topLeft(), centred) << qPrintable(w->windowTitle());
        w->close();
    }
    ModalWindow *youtube = ostrik::getWindow<Youtube>();
    // Opened through the getter, the video window is never moved; it takes a set place only when
    // opened from main's button, as kOpeners shows.
    EXPECT_FALSE(youtube->testAttribute(Qt::WA_Moved));
    youtube->close();
}

TEST_F(SecondaryWindows, WithoutAWebEngineTheViewerNamesItsPage)
{
    // The fake world reports no web engine, so the viewer cannot show pages.
    world.showsPages = false;
    auto *site = static_cast<MiWeb *>(ostrik::getWindow<MiWeb>());
    EXPECT_FALSE(site->Video1()->showsPages());
    // The first label child of the viewer holds the fallback note; the ASSERT stops the test
    // before a null is read.
    const auto *note = site->Video1()->findChild<QLabel *>();
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->text().contains(kSiteHttps)) << note->text().toStdString();
    site->close();
}

} // namespace
