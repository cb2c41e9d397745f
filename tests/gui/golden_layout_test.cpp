// The open main window compared with a hand-kept table of its controls: names in
// creation order, class, place in window coordinates, own visibility and text.
// The table is kept apart from the window's own control table on purpose, so that
// a slip in one shows up as a difference with the other.

#include "fresh_principal.h"
#include "golden_layout.h"
#include "main_window/principal.h"
#include "ostrik_version.h"

#include <QMenuBar>
#include <QMetaObject>
#include <QRect>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Each kind names one control class, and classOf turns it into the class name a row must match.
// Canvas through ProgressWheel map to ostrik classes; FondoCOMP, Frequencies, Harmonics and Reverb
// map to the program's own panel classes.
enum class Kind {
    Label,
    Canvas,
    Button,
    TextField,
    TabPanel,
    PagePanel,
    Separator,
    Rectangle,
    ImageViewer,
    ProgressWheel,
    FondoCOMP,
    Frequencies,
    Harmonics,
    Reverb,
};

// One row of kGolden in flat form. EveryControlMatchesItsRow turns it into a golden::Control for
// expectControls.
struct GoldenControl
{
    // The object name the control must carry. The row's position in kGolden is the position the
    // control must have in the window's creation order.
    const char *name;
    // Only the exact class counts: a control of a class derived from the one named here fails the
    // row.
    Kind kind;
    // Together with top, width and height this becomes the QRect compared with the host's rect for
    // the control, in window coordinates. Negative values are allowed and place a control outside
    // the window, as some rows do.
    int left;
    int top;
    int width;
    int height;
    // The control's own hidden flag, tested as !isHidden(), and not whether it can actually be
    // seen. A control inside a panel that is not visible still counts as shown.
    bool visible;
    // Never null in this table, so every control's text is checked. For a class textOf cannot
    // read, it returns an empty text, which the empty entries match.
    const char *text; // label, button and field text; empty for the other classes
};

using golden::kHidden;
using golden::kShown;

// The window as it stands once its opening has run.
// clang-format off
constexpr auto kGolden = std::to_array<GoldenControl>({
    { "COMPTAB", Kind::TabPanel, 20, 427, 620, 333, kShown, "" },
    { "FondoCOMP1", Kind::FondoCOMP, 130, 456, 427, 299, kShown, "" },
    { "Ataque1", Kind::Label, 208, 521, 100, 20, kShown, "0" },
    { "Ataque2", Kind::Label, 208, 553, 100, 20, kShown, "0" },
    { "Ataque3", Kind::Label, 208, 585, 100, 20, kShown, "0" },
    { "Ataque4", Kind::Label, 208, 617, 100, 20, kShown, "0" },
    { "Release1", Kind::Label, 423, 521, 100, 20, kShown, "0" },
    { "Release2", Kind::Label, 423, 553, 100, 20, kShown, "0" },
    { "Release3", Kind::Label, 423, 585, 100, 20, kShown, "0" },
    { "Release4", Kind::Label, 423, 617, 100, 20, kShown, "0" },
    { "Separator5", Kind::Separator, 40, 643, 578, 20, kShown, "" },
    { "Hold1", Kind::Label, 208, 697, 100, 20, kShown, "0" },
    { "Hold2", Kind::Label, 208, 729, 100, 20, kShown, "0" },
    { "Hold3", Kind::Label, 423, 697, 100, 20, kShown, "0" },
    { "Hold4", Kind::Label, 423, 729, 100, 20, kShown, "0" },
    { "FondoReverb_A", Kind::Canvas, 30, 455, 600, 298, kShown, "" },
    { "Redonda_Reverb_1", Kind::Label, 143, 498, 100, 20, kShown, "0" },
    { "Corchea_Reverb_1", Kind::Label, 143, 594, 100, 20, kShown, "0" },
    { "Negra_Reverb_1", Kind::Label, 143, 562, 100, 20, kShown, "0" },
    { "Blanca_Reverb_1", Kind::Label, 143, 530, 100, 20, kShown, "0" },
    { "PreDelayFast2", Kind::Label, 24, 724, 100, 20, kShown, "0" },
    { "PreDelayVeryFast", Kind::Label, 24, 680, 100, 20, kShown, "0" },
    { "PreDelayFast1", Kind::Label, 24, 701, 100, 20, kShown, "0" },
    { "CheckVeryFast", Kind::Canvas, 132, 681, 16, 17, kShown, "" },
    { "PreDelay_VeryFast_Label", Kind::Label, 155, 679, 69, 20, kShown, "Very Fast" },
    { "CheckVeryFast2", Kind::Canvas, 132, 703, 16, 17, kShown, "" },
    { "PreDelay_Fast_I", Kind::Label, 155, 700, 69, 20, kShown, "Fast I" },
    { "CheckVeryFast3", Kind::Canvas, 132, 726, 16, 17, kShown, "" },
    { "PreDelay_Fast_II", Kind::Label, 155, 723, 69, 20, kShown, "Fast II" },
    { "Cuadrada_Reverb_1", Kind::Label, 437, 530, 100, 20, kShown, "0" },
    { "VeryLongReverb_1", Kind::Label, 437, 498, 100, 20, kShown, "0" },
    { "Sala_Reverb_2", Kind::Label, 437, 562, 100, 20, kShown, "0" },
    { "Sala_Reverb_1", Kind::Label, 437, 594, 100, 20, kShown, "0" },
    { "PreDelay_Half_Label", Kind::Label, 266, 679, 64, 20, kShown, "Half" },
    { "Check_Half", Kind::Canvas, 341, 681, 16, 17, kShown, "" },
    { "PreDelay_Half", Kind::Label, 369, 680, 63, 20, kShown, "0" },
    { "PreDelay_Slow_Label", Kind::Label, 266, 701, 64, 20, kShown, "Slow" },
    { "Check_Slow", Kind::Canvas, 341, 703, 16, 17, kShown, "" },
    { "PreDelay_Slow", Kind::Label, 369, 701, 63, 20, kShown, "0" },
    { "PreDelay_VeySlow_Label1", Kind::Label, 266, 723, 64, 20, kShown, "Very Slow" },
    { "Check_VerySlow", Kind::Canvas, 341, 724, 16, 17, kShown, "" },
    { "PreDelay_VerySlow", Kind::Label, 369, 724, 63, 20, kShown, "0" },
    { "Etriqueta_PreDelay1", Kind::Label, 29, 660, 100, 20, kShown, "Pre-Delay" },
    { "Etriqueta_PreDelay2", Kind::Label, 360, 660, 100, 20, kShown, "Pre-Delay" },
    { "Rarly_DLY_2", Kind::Label, 481, 702, 42, 20, kShown, "0" },
    { "Rarly_DLY_1", Kind::Label, 481, 682, 42, 20, kShown, "0" },
    { "Rarly_DLY_3", Kind::Label, 481, 722, 42, 20, kShown, "0" },
    { "Rarly_DLY_4", Kind::Label, 557, 682, 66, 20, kShown, "0" },
    { "Rarly_DLY_5", Kind::Label, 557, 702, 66, 20, kShown, "0" },
    { "Rarly_DLY_6", Kind::Label, 557, 722, 66, 20, kShown, "0" },
    { "Label_EARLY_1", Kind::Label, 450, 683, 26, 20, kShown, "DL1" },
    { "Label_EARLY_2", Kind::Label, 450, 703, 26, 20, kShown, "DL2" },
    { "Label_EARLY_3", Kind::Label, 450, 723, 26, 20, kShown, "DL3" },
    { "Label_EARLY_4", Kind::Label, 535, 683, 26, 20, kShown, "DL4" },
    { "Label_EARLY_5", Kind::Label, 535, 703, 26, 20, kShown, "DL5" },
    { "Label_EARLY_6", Kind::Label, 535, 723, 26, 20, kShown, "DL6" },
    { "Frequencies1", Kind::Frequencies, 31, 451, 598, 309, kShown, "" },
    { "Harmonics1", Kind::Harmonics, 31, 451, 598, 309, kShown, "" },
    { "Armonico4", Kind::Label, 511, 583, 69, 20, kShown, "220" },
    { "Armonico3", Kind::Label, 511, 547, 69, 20, kShown, "164.82" },
    { "Armonico2", Kind::Label, 388, 583, 69, 20, kShown, "110" },
    { "Armonico1", Kind::Label, 388, 547, 69, 20, kShown, "55" },
    { "FONDO", Kind::Canvas, 822, 214, 660, 800, kShown, "" },
    { "AAFondoTABNORMALES", Kind::Canvas, 22, 143, 620, 253, kShown, "" },
    { "BTNTRIPLET", Kind::Canvas, 407, 139, 120, 31, kShown, "" },
    { "BTNDOTTED", Kind::Canvas, 275, 139, 120, 31, kShown, "" },
    { "BTNNORMAL", Kind::Canvas, 134, 139, 120, 31, kShown, "" },
    { "PanelNotas", Kind::PagePanel, 22, 164, 618, 245, kShown, "" },
    { "Redonda_MS_D", Kind::Label, 187, 210, 100, 20, kShown, "0" },
    { "Blanca_MS_D", Kind::Label, 187, 242, 100, 20, kShown, "0" },
    { "Redonda_MS_", Kind::Label, 187, 210, 100, 20, kShown, "0" },
    { "Blanca_MS_", Kind::Label, 187, 242, 100, 20, kShown, "0" },
    { "Negra_MS_", Kind::Label, 187, 274, 100, 20, kShown, "0" },
    { "Corchea_MS_", Kind::Label, 187, 306, 100, 20, kShown, "0" },
    { "Extra1_MS_", Kind::Label, 198, 353, 89, 20, kShown, "0" },
    { "Extra2_MS_", Kind::Label, 410, 353, 88, 20, kShown, "0" },
    { "Fusa_MS_", Kind::Label, 398, 241, 100, 20, kShown, "0" },
    { "Garra_MS_", Kind::Label, 398, 306, 100, 20, kShown, "0" },
    { "SemiCor_MS_", Kind::Label, 398, 210, 100, 20, kShown, "0" },
    { "SemiFusa_MS_", Kind::Label, 398, 274, 100, 20, kShown, "0" },
    { "Negra_MS_D", Kind::Label, 187, 274, 100, 20, kShown, "0" },
    { "SemiCor_MS_D", Kind::Label, 398, 210, 100, 20, kShown, "0" },
    { "Fusa_MS_D", Kind::Label, 398, 241, 100, 20, kShown, "0" },
    { "SemiFusa_MS_D", Kind::Label, 398, 274, 100, 20, kShown, "0" },
    { "Garra_MS_D", Kind::Label, 398, 306, 100, 20, kShown, "0" },
    { "Corchea_MS_D", Kind::Label, 187, 306, 100, 20, kShown, "0" },
    { "Extra1_MS_D", Kind::Label, 187, 353, 100, 20, kShown, "0" },
    { "Extra2_MS_D", Kind::Label, 398, 353, 100, 20, kShown, "0" },
    { "Redonda_MS_T", Kind::Label, 187, 210, 100, 20, kShown, "0" },
    { "Blanca_MS_T", Kind::Label, 187, 242, 100, 20, kShown, "0" },
    { "Negra_MS_T", Kind::Label, 187, 274, 100, 20, kShown, "0" },
    { "Corchea_MS_T", Kind::Label, 187, 306, 100, 20, kShown, "0" },
    { "SemiCor_MS_T", Kind::Label, 398, 210, 100, 20, kShown, "0" },
    { "Fusa_MS_T", Kind::Label, 398, 241, 100, 20, kShown, "0" },
    { "SemiFusa_MS_T", Kind::Label, 398, 274, 100, 20, kShown, "0" },
    { "Garra_MS_T", Kind::Label, 398, 306, 100, 20, kShown, "0" },
    { "Extra1_MS_T", Kind::Label, 187, 353, 100, 20, kShown, "0" },
    { "Extra2_MS_T", Kind::Label, 398, 353, 100, 20, kShown, "0" },
    { "Separator1", Kind::Separator, 20, 90, 618, 20, kShown, "" },
    { "Rectangle1", Kind::Rectangle, 448, 19, 192, 51, kShown, "" },
    { "YourTEMPO", Kind::TextField, 456, 29, 178, 30, kShown, "" },
    { "Calcular", Kind::Button, 558, 76, 80, 20, kShown, "Calculate" },
    { "Logo", Kind::ImageViewer, 20, 7, 75, 75, kShown, "" },
    { "ProgressWheel1", Kind::ProgressWheel, 72, 59, 16, 16, kShown, "" },
    { "Label1", Kind::Label, 98, 5, 148, 25, kShown, "Telvanor Audio" },
    { "Label25", Kind::Label, 98, 27, 100, 20, kShown, "Ostrik" },
    { "Label24", Kind::Label, 20, 76, 143, 20, kShown, "telvanoraudio.example" },
    { "Button1", Kind::Button, 466, 76, 80, 20, kShown, "About" },
    { "Version_TXT", Kind::Label, 582, 772, 58, 20, kShown, OSTRIK_VERSION },
    { "Label43", Kind::Label, 20, 772, 186, 20, kShown,
      "© 2026 Telvanor Audio" },
    { "Salir", Kind::Button, 190, 76, 80, 20, kShown, "Quit" },
    { "Separator6", Kind::Separator, 20, 755, 620, 20, kShown, "" },
    { "Button2", Kind::Button, 374, 76, 80, 20, kShown, "Youtube" },
    { "Button3", Kind::Button, 282, 76, 80, 20, kShown, "My Site" },
    { "Btn_Donate2", Kind::Button, 98, 50, 80, 20, kShown, "Donate" },
    { "SUB1", Kind::Separator, 159, 124, 60, 20, kShown, "" },
    { "Release4DVarTXT", Kind::Label, -217, 389, 100, 20, kHidden, "0" },
    { "Release4COPIA", Kind::Label, -217, 408, 100, 20, kHidden, "0" },
    { "SeparadorCOMP", Kind::Separator, 22, 408, 617, 20, kShown, "" },
    { "SeparadorCOMP1", Kind::Separator, 20, 104, 617, 20, kShown, "" },
    { "Release4TVarTXT", Kind::Label, -217, 429, 100, 20, kHidden, "0" },
    { "MousemoveTXT", Kind::Label, 107, -73, 100, 20, kShown, "" },
    { "BTN_Normal", Kind::Button, 705, 94, 80, 20, kHidden, "Normal" },
    { "BTN_Dotted", Kind::Button, 705, 122, 80, 20, kShown, "Dotted" },
    { "BTN_Tresillos", Kind::Button, 705, 156, 80, 20, kShown, "Triplet" },
    { "MousemoveDTXT", Kind::Label, 189, -73, 100, 20, kShown, "" },
    { "SUB2", Kind::Separator, 301, 123, 60, 20, kHidden, "" },
    { "MousemoveTTXT", Kind::Label, 308, -73, 100, 20, kShown, "" },
    { "SUB3", Kind::Separator, 436, 123, 60, 20, kHidden, "" },
    { "Button6", Kind::Button, 282, -73, 80, 20, kShown, "Button" },
    { "Separador_Predelay_3", Kind::Separator, 339, 888, 82, 20, kShown, "" },
    { "Separador_Predelay_1", Kind::Separator, 245, 873, 82, 20, kShown, "" },
    { "Separador_Predelay_2", Kind::Separator, 436, 905, 82, 20, kShown, "" },
    { "Reverb1", Kind::Reverb, 916, -179, 598, 303, kShown, "" },
});
// clang-format on

const QMetaObject &classOf(Kind kind)
{
    // Maps each kind to the meta-object of its class. The switch has one case per enumerator, so
    // adding a kind without a case here leaves its rows failing.
    switch (kind) {
    case Kind::Label:
        return ostrik::Label::staticMetaObject;
    case Kind::Canvas:
        return ostrik::Canvas::staticMetaObject;
    case Kind::Button:
        return ostrik::PushButton::staticMetaObject;
    case Kind::TextField:
        return ostrik::TextField::staticMetaObject;
    case Kind::TabPanel:
        return ostrik::TabPanel::staticMetaObject;
    case Kind::PagePanel:
        return ostrik::PagePanel::staticMetaObject;
    case Kind::Separator:
        return ostrik::Separator::staticMetaObject;
    case Kind::Rectangle:
        return ostrik::RectangleControl::staticMetaObject;
    case Kind::ImageViewer:
        return ostrik::ImageViewer::staticMetaObject;
    case Kind::ProgressWheel:
        return ostrik::ProgressWheel::staticMetaObject;
    case Kind::FondoCOMP:
        return FondoCOMP::staticMetaObject;
    case Kind::Frequencies:
        return Frequencies::staticMetaObject;
    case Kind::Harmonics:
        return Harmonics::staticMetaObject;
    case Kind::Reverb:
        return Reverb::staticMetaObject;
    }
    // Reached only by a value outside the enum. QObject's class name is not that of any control in
    // the table, so such a row fails instead of passing.
    return QObject::staticMetaObject;
}

} // namespace

// Only names and their order are read, so the window is taken as it stands and not reopened.
TEST(GoldenLayout, ControlsAreCreatedInInventoryOrder)
{
    // Whatever earlier tests changed in the window does not alter the names or the order in which
    // controls were created.
    Principal *window = Principal::instance();
    ASSERT_NE(window, nullptr);

    std::vector<std::string> actual;
    // controlNames gives the names in creation order, the same order expectControls walks through
    // host.controls().
    for (const QString &name : window->controlNames())
        actual.push_back(name.toStdString());
    std::vector<std::string> expected;
    for (const GoldenControl &row : kGolden)
        expected.push_back(row.name);

    // Comparing whole vectors makes a failure print both lists, which shows where a name was
    // added, dropped or moved.
    EXPECT_EQ(actual, expected);
}

TEST(GoldenLayout, EveryControlMatchesItsRow)
{
    // Opens the window afresh, with reset globals and an empty clipboard, so texts and visibility
    // changed by earlier tests cannot differ from the table.
    Principal *window = freshPrincipal();
    ASSERT_NE(window, nullptr);

    std::vector<golden::Control> rows;
    // Each row's class name comes from classOf, and its four numbers become the rect.
    // expectControls first asserts that the counts match, then checks the rows in order, tracing
    // each under its name.
    for (const GoldenControl &row : kGolden)
        rows.push_back({row.name, classOf(row.kind).className(),
                        QRect(row.left, row.top, row.width, row.height), row.visible, row.text});
    golden::expectControls(*window, rows);
}

TEST(GoldenLayout, WindowFrameIsFixedTitledAndBare)
{
    // Frame and state are read from the window as it stands, without reopening it.
    Principal *window = Principal::instance();
    ASSERT_NE(window, nullptr);

    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isFullScreen());
    // toStdString makes a mismatch print as plain text.
    EXPECT_EQ(window->windowTitle().toStdString(), "Ostrik");
    // The window is left only through its Quit button: no frame button may offer
    // another way out or a way to change its size.
    golden::expectFixedBareFrame(window, QSize(660, 800));
    // Sets the window to full screen and then to maximised. Each time it must return to no state
    // and to 660 by 800 once the posted events are handled.
    golden::expectKeepsItsSize(window, QSize(660, 800));

    // The menu bar is an empty one: nothing of it may show.
    for (QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        // A bar fails only when it is both visible and holds actions. A hidden bar, or a shown one
        // with no actions, passes.
        EXPECT_FALSE(bar->isVisible() && !bar->actions().isEmpty())
            << "menu bar with " << bar->actions().size() << " actions is shown";
    }
}

TEST(GoldenLayout, InstanceIsSingle)
{
    Principal *first = Principal::instance();
    ASSERT_NE(first, nullptr);
    // Earlier tests may already have opened the window, so only a count of at least one is
    // required.
    const int openings = Principal::openingCount();
    EXPECT_GE(openings, 1);

    // Asking again hands back the open window; it is neither rebuilt nor reopened.
    Principal *second = Principal::instance();
    // The same pointer together with an unchanged opening count shows that the second call neither
    // built nor opened a window.
    EXPECT_EQ(first, second);
    EXPECT_EQ(Principal::openingCount(), openings);
}
