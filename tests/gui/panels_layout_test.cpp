// Both panels as built, compared with hand-kept tables of their controls: names in
// creation order, class, parent, place in the panel's coordinates and the events
// each reacts to. The tables are kept apart from the panels' own
// control tables on purpose, so that a slip in one shows as a difference.

#include "event_names.h"
#include "golden_layout.h"
#include "panels/frequencies.h"
#include "panels/harmonics.h"

#include <QRect>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct GoldenControl
{
    const char *name;
    bool label; // a label; every other control is a canvas
    int left;
    int top;
    int width;
    int height;
    ostrik::EventSet events;
};

using enum ostrik::Event;
constexpr ostrik::EventSet kBox{MouseDown, MouseMove};

// clang-format off
const std::vector<GoldenControl> kFrequencies = {
    {"Frecuencias_EQ", false, 0, 0, 607, 308, {}},
    {"Check_NOTA_A", false, 82, 100, 16, 17, kBox},
    {"Check_NOTA_AS", false, 172, 122, 16, 17, kBox},
    {"Check_NOTA_B", false, 82, 129, 16, 17, kBox},
    {"Check_NOTA_C", false, 82, 158, 16, 17, kBox},
    {"Check_NOTA_CS", false, 172, 151, 16, 17, kBox},
    {"Check_NOTA_D", false, 82, 184, 16, 17, kBox},
    {"Check_NOTA_DS", false, 172, 180, 16, 17, kBox},
    {"Check_NOTA_E", false, 82, 211, 16, 17, kBox},
    {"Check_NOTA_F", false, 82, 236, 16, 17, kBox},
    {"Check_NOTA_FS", false, 172, 209, 16, 17, kBox},
    {"Check_NOTA_G", false, 82, 262, 16, 17, kBox},
    {"Check_NOTA_GS", false, 172, 235, 16, 17, kBox},
    {"Check_Octave_0", false, 351, 110, 16, 17, kBox},
    {"Check_Octave_1", false, 351, 137, 16, 17, kBox},
    {"Check_Octave_2", false, 351, 163, 16, 17, kBox},
    {"Check_Octave_3", false, 351, 190, 16, 17, kBox},
    {"Check_Octave_4", false, 471, 100, 16, 17, kBox},
    {"Check_Octave_5", false, 471, 128, 16, 17, kBox},
    {"Check_Octave_6", false, 471, 155, 16, 17, kBox},
    {"Check_Octave_7", false, 471, 183, 16, 17, kBox},
    {"Check_Octave_8", false, 471, 210, 16, 17, kBox},
    {"Radio_Sistema_1", false, 269, 252, 16, 17, kBox},
    {"Radio_Sistema_2", false, 269, 271, 16, 17, kBox},
    {"FRECUENCIA_NOTA", true, 412, 257, 117, 20, {MouseDown, MouseMove, MouseEnter, MouseExit}},
};

const std::vector<GoldenControl> kHarmonics = {
    {"Canvas1", false, 0, 0, 598, 309, {}},
    {"Armonico_Resultado_1", true, 389, 184, 28, 20, {MouseMove, MouseExit}},
    {"Check_NOTA_A_Armo", false, 46, 100, 16, 17, kBox},
    {"Check_Octave_5_Armo", false, 207, 247, 16, 17, kBox},
    {"Check_NOTA_AS_Armo", false, 116, 99, 16, 17, kBox},
    {"Check_NOTA_B_Armo", false, 46, 129, 16, 17, kBox},
    {"Check_NOTA_C_Armo", false, 46, 158, 16, 17, kBox},
    {"Check_NOTA_CS_Armo", false, 116, 128, 16, 17, kBox},
    {"Check_NOTA_D_Armo", false, 46, 184, 16, 17, kBox},
    {"Check_NOTA_DS_Armo", false, 116, 157, 16, 17, kBox},
    {"Check_NOTA_E_Armo", false, 46, 211, 16, 17, kBox},
    {"Check_NOTA_F_Armo", false, 46, 236, 16, 17, kBox},
    {"Check_NOTA_FS_Armo", false, 116, 186, 16, 17, kBox},
    {"Check_NOTA_G_Armo", false, 46, 262, 16, 17, kBox},
    {"Check_NOTA_GS_Armo", false, 116, 212, 16, 17, kBox},
    {"Check_Octave_0_Armo", false, 207, 113, 16, 17, kBox},
    {"Check_Octave_1_Armo", false, 207, 140, 16, 17, kBox},
    {"Check_Octave_2_Armo", false, 207, 166, 16, 17, kBox},
    {"Check_Octave_3_Armo", false, 207, 193, 16, 17, kBox},
    {"Check_Octave_4_Armo", false, 207, 220, 16, 17, kBox},
    {"Radio_Sistema_2_Armo", false, 117, 268, 16, 17, kBox},
    {"Radio_Sistema_1_Armo", false, 117, 249, 16, 17, kBox},
};
// clang-format on

void expectLayout(const ostrik::ControlHost &panel, const std::vector<GoldenControl> &table)
{
    EXPECT_EQ(panel.size(), QSize(598, 309));
    // A panel is built visible: it is not hidden by itself (a widget without a parent
    // counts as hidden until it is shown, so ask whether it was hidden on purpose).
    EXPECT_FALSE(panel.testAttribute(Qt::WA_WState_ExplicitShowHide) && panel.isHidden());
    ASSERT_EQ(panel.controls().size(), table.size());

    std::vector<golden::Control> rows;
    for (const GoldenControl &row : table)
        rows.push_back({row.name, row.label ? "ostrik::Label" : "ostrik::Canvas",
                        QRect(row.left, row.top, row.width, row.height), golden::kShown, nullptr});
    golden::expectControls(panel, rows);

    const QWidget *background = panel.controls().front();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const GoldenControl &row = table[i];
        SCOPED_TRACE(row.name);
        const QWidget *control = panel.controls()[i];
        EXPECT_EQ(control->inherits("ostrik::Label"), row.label);
        EXPECT_EQ(control->inherits("ostrik::Canvas"), !row.label);
        // Every control but the background lies on it.
        EXPECT_EQ(control->parentWidget(), i == 0 ? &panel : background);
        EXPECT_EQ(panel.rowOf(control)->events, row.events);
    }
}

TEST(PanelLayout, FrequenciesHoldsItsControlsAndBindings)
{
    Frequencies panel;
    expectLayout(panel, kFrequencies);
}

TEST(PanelLayout, HarmonicsHoldsItsControlsAndBindings)
{
    Harmonics panel;
    expectLayout(panel, kHarmonics);
}

// No two controls on a background overlap, and every box lies inside the panel.
TEST(PanelLayout, BoxesNeitherOverlapNorLeaveThePanel)
{
    Frequencies frequencies;
    Harmonics harmonics;
    for (const ostrik::ControlHost *panel :
         {static_cast<const ostrik::ControlHost *>(&frequencies),
          static_cast<const ostrik::ControlHost *>(&harmonics)}) {
        const auto &controls = panel->controls();
        for (std::size_t i = 1; i < controls.size(); ++i) {
            const QRect a = panel->hostRect(controls[i]);
            EXPECT_TRUE(panel->rect().contains(a)) << qPrintable(controls[i]->objectName());
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(a.intersects(panel->hostRect(controls[j])))
                    << qPrintable(controls[i]->objectName()) << " and "
                    << qPrintable(controls[j]->objectName());
        }
    }
}

// No box takes the keyboard focus, so Tab never stops on the panels.
TEST(PanelLayout, NoControlTakesTheKeyboardFocus)
{
    Frequencies frequencies;
    Harmonics harmonics;
    for (const ostrik::ControlHost *panel : {static_cast<const ostrik::ControlHost *>(&frequencies),
                                             static_cast<const ostrik::ControlHost *>(&harmonics)})
        for (const QWidget *control : panel->controls())
            EXPECT_EQ(control->focusPolicy(), Qt::NoFocus) << qPrintable(control->objectName());
}

} // namespace
