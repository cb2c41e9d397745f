// The update check: the probe's answer opens the update notice or reports the failure,
// and the notice's labels behave as laid out.

#include "fake_outside_world.h"
#include "gui_test_support.h"
#include "main_window/principal.h"
#include "modal_windows.h"
#include "windows/update.h"

#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using ostrik::ModalWindow;

// The exact failure message expected from messageFrom for every outcome other than status 200.
const QString kFailure = "Error: La solicitud HTTP no fue exitosa.";

// Tests use main and world from SecondaryWindowTest; world.probeStatus sets the probe's answer and
// world.probed records each probed address.
class UpdateCheck : public SecondaryWindowTest
{
protected:
    // The check's button lies above the window, out of the pointer's reach.
    void check() { main->Button6()->click(); }
};

TEST_F(UpdateCheck, StatusTwoHundredOpensTheNoticeWherever)
{
    // Status 200 is the only outcome that opens the notice.
    world.probeStatus = 200;
    const auto steps
        = runModalSteps([&] { check(); }, {[&](ModalWindow *w) {
                            EXPECT_EQ(w->windowTitle(), "Update Ostrik");
                            EXPECT_EQ(w->size(), QSize(600, 400));
                            EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
                            EXPECT_FALSE(w->testAttribute(Qt::WA_Moved)) << "the notice was placed";
                            EXPECT_EQ(w->windowHandle()->transientParent(), main->windowHandle());
                            QTest::mouseClick(static_cast<UPDATE *>(w)->Button1(), Qt::LeftButton);
                        }});
    // One step given and one run: exactly one modal window opened.
    EXPECT_EQ(steps, 1u);
    EXPECT_EQ(world.probed, QStringList{"http://www.google.com/"});
}

TEST_F(UpdateCheck, AnyOtherOutcomeShowsTheFailureAndNoNotice)
{
    // Other 2xx and 3xx statuses fail just like 404 or 500, so only 200 counts as success.
    for (int status : {0, 204, 301, 302, 404, 500}) {
        world.probeStatus = status;
        EXPECT_EQ(messageFrom([&] { check(); }), kFailure) << status;
        EXPECT_EQ(secondaryWindowCount(), 0) << status;
    }
    // Six statuses probed six times: no earlier answer is reused.
    EXPECT_EQ(world.probed.size(), 6) << "every press probes afresh";
}

TEST_F(UpdateCheck, NoticeCopiesItsTextAsZeroAndKeepsItsHiddenControlsHidden)
{
    world.probeStatus = 200;
    // Two rounds check that a second notice behaves like the first; settleDeletions lets the
    // closed notice be deleted before the next round.
    for (int round = 0; round < 2; ++round) {
        const auto steps = runModalSteps(
            [&] { check(); }, {[&](ModalWindow *w) {
                auto *notice = static_cast<UPDATE *>(w);
                EXPECT_EQ(notice->TXTNewVersion()->text(), "Untitled");
                EXPECT_EQ(notice->TXTNewVersion()->textColour(), ostrik::rgb(0xFF6D00));
                // The clipboard is reset before each press, so each press must write "0" again
                // even though the label shows "Untitled".
                for (int press = 0; press < 2; ++press) {
                    QApplication::clipboard()->setText("before");
                    QTest::mouseClick(notice->TXTNewVersion(), Qt::LeftButton);
                    EXPECT_EQ(QApplication::clipboard()->text(), "0");
                }
                QTest::mouseMove(notice->TXTNewVersion(), QPoint(20, 20));
                QTest::mouseMove(notice->Button1(), QPoint(5, 5));
                // Hovering must not set a cursor on either control.
                EXPECT_FALSE(notice->TXTNewVersion()->testAttribute(Qt::WA_SetCursor));
                EXPECT_FALSE(notice->Button1()->testAttribute(Qt::WA_SetCursor));
                // Checked again after the hover: the hover leaves the colour unchanged.
                EXPECT_EQ(notice->TXTNewVersion()->textColour(), ostrik::rgb(0xFF6D00));
                EXPECT_TRUE(notice->VersionActual()->isHidden());
                EXPECT_TRUE(notice->BTN_DescargaUPDATE()->isHidden());
                QTest::mouseClick(notice->Button1(), Qt::LeftButton);
            }});
        EXPECT_EQ(steps, 1u) << "round " << round;
        settleDeletions();
    }
}

} // namespace
