// The five secondary windows compared with hand-kept tables of their frames and
// controls: names in creation order, class, place in window coordinates, own
// visibility and text. Kept apart from the windows' own tables on purpose.

#include "fake_outside_world.h"
#include "golden_layout.h"
#include "main_window/principal.h"
#include "modal_windows.h"
#include "ostrik_version.h"
#include "platform/controls.h"
#include "windows/about.h"
#include "windows/update.h"
#include "windows/web_pages.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One expected window: the title its getter's window must carry, the size handed to two frame
// checks, the way to reach the window, and its controls, compared as a whole by
// golden::expectControls.
struct GoldenWindow
{
    const char *title;
    QSize size;
    // Called once per row; it returns the open window of that kind or builds one, and the loop
    // closes it before taking the next row.
    ostrik::WindowGetter getter;
    std::vector<golden::Control> controls;
};

using golden::kHidden;
using golden::kShown;

// clang-format off
const GoldenWindow kWindows[] = {
    {"About Ostrik", {482, 142}, &ostrik::getWindow<About>, {
        {"Rectangle1", "ostrik::RectangleControl", {41, 75, 197, 20}, kShown, ""},
        {"Button1", "ostrik::PushButton", {198, 109, 80, 20}, kShown, "Close"},
        {"Logo", "ostrik::ImageViewer", {20, 20, 75, 75}, kShown, ""},
        {"ProgressWheel1", "ostrik::ProgressWheel", {72, 72, 16, 16}, kShown, ""},
        {"Label1", "ostrik::Label", {107, 19, 148, 25}, kShown, "Telvanor Audio"},
        {"Label25", "ostrik::Label", {107, 40, 100, 20}, kShown, "Ostrik"},
        {"Label26", "ostrik::Label", {107, 72, 49, 20}, kShown, "© 2026"},
        {"Version_About", "ostrik::Label", {182, 43, 60, 20}, kShown, OSTRIK_VERSION},
        {"Separator1", "ostrik::Separator", {107, 86, 305, 20}, kShown, ""},
        {"Label24", "ostrik::Label", {161, 72, 143, 20}, kShown, "telvanoraudio.example"},
        {"Btn_Donate1", "ostrik::PushButton", {326, 75, 80, 20}, kShown, "Donate"},
    }},
    {"Youtube Tutorials", {660, 800}, &ostrik::getWindow<Youtube>, {
        {"Video1", "ostrik::HtmlViewer", {0, 0, 660, 737}, kShown, ""},
        {"Button2", "ostrik::PushButton", {560, 760, 80, 20}, kShown, "Close"},
        {"Separator1", "ostrik::Separator", {0, 736, 660, 20}, kShown, ""},
        {"Button4", "ostrik::PushButton", {429, 760, 119, 20}, kShown, "View in Browser"},
    }},
    {"Donate", {660, 800}, &ostrik::getWindow<Donate>, {
        {"Video1", "ostrik::HtmlViewer", {0, 0, 660, 737}, kShown, ""},
        {"Button2", "ostrik::PushButton", {560, 760, 80, 20}, kShown, "Close"},
        {"Separator1", "ostrik::Separator", {0, 736, 660, 20}, kShown, ""},
        {"Button3", "ostrik::PushButton", {429, 760, 119, 20}, kShown, "View in Browser"},
        {"Canvas1", "ostrik::Canvas", {138, 749, 34, 28}, kHidden, ""},
        {"Reload1", "ostrik::PushButton", {356, 760, 61, 20}, kShown, "Reload"},
    }},
    {"Web Site", {660, 800}, &ostrik::getWindow<MiWeb>, {
        {"Button2", "ostrik::PushButton", {560, 760, 80, 20}, kShown, "Close"},
        {"Separator1", "ostrik::Separator", {0, 736, 660, 20}, kShown, ""},
        {"Button5", "ostrik::PushButton", {429, 760, 119, 20}, kShown, "View in Browser"},
        {"Reload", "ostrik::PushButton", {356, 760, 61, 20}, kShown, "Reload"},
        {"Video1", "ostrik::HtmlViewer", {0, 0, 660, 737}, kShown, ""},
    }},
    {"Update Ostrik", {600, 400}, &ostrik::getWindow<UPDATE>, {
        {"Button1", "ostrik::PushButton", {500, 360, 80, 20}, kShown, "Close"},
        {"VersionActual", "ostrik::Label", {265, 27, 39, 20}, kHidden, "1"},
        {"TXTNewVersion", "ostrik::Label", {89, 154, 399, 194}, kShown, "Untitled"},
        {"BTN_DescargaUPDATE", "ostrik::PushButton", {303, 59, 80, 20}, kHidden, "Descarga"},
    }},
};
// clang-format on

TEST(SecondaryWindowLayout, FramesAndControlsMatchTheGoldenTables)
{
    // Constructed before any window is built and kept until the test ends, so every window built
    // below runs against it.
    FakeOutsideWorld world;
    Principal::instance(); // its opening sets the version that the about box shows
    for (const GoldenWindow &table : kWindows) {
        // All five windows share one test, so each failure is tagged with the title of the row
        // being checked.
        SCOPED_TRACE(table.title);
        ostrik::ModalWindow *w = table.getter();
        EXPECT_EQ(w->windowTitle(), table.title);
        // The same size goes to two separate checks: the frame the window opens with and the size
        // it keeps afterwards.
        golden::expectFixedBareFrame(w, table.size);
        golden::expectKeepsItsSize(w, table.size);
        // Tested as one bit within the flags, so other flags set beside it do not fail the check.
        EXPECT_TRUE(w->windowFlags() & Qt::CustomizeWindowHint);
        golden::expectControls(*w, table.controls);
        // Closing each window before the next row leaves only the row under check open; closing
        // does not destroy it at once.
        w->close();
    }
    // Processes the closes' deferred destruction before the fake world and the test end.
    settleDeletions();
}

} // namespace
