// The panels inside the main window: the start state its opening leaves, the
// harmonics the harmonics panel writes into the window's labels and the note name's
// highlight of the first harmonic. Every test opens a main window of its own, so
// that no test sees what another chose.

#include "core/variables_globales.h"
#include "fresh_principal.h"
#include "main_window/principal.h"
#include "panel_test_support.h"
#include "widgets/value_label.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using ostrik::core::Currency;
using Texts = std::array<std::string, 4>;
const ostrik::core::Globals &G = VariablesGlobales;

constexpr ostrik::Colour kOrange = ostrik::rgb(0xFF9200);
constexpr ostrik::Colour kGreen = ostrik::rgb(0x009900);
constexpr ostrik::Colour kBlue = ostrik::rgb(0x021EAA);

class PanelsInMainWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = freshPrincipal();
        ASSERT_NE(window, nullptr);
    }

    Texts harmonics() const
    {
        return {shownText(window->Armonico1()), shownText(window->Armonico2()),
                shownText(window->Armonico3()), shownText(window->Armonico4())};
    }

    Principal *window = nullptr;
};

TEST_F(PanelsInMainWindow, OpeningLeavesBothPanelsOnNoteAOctaveZeroFirstNumbering)
{
    Frequencies *frequencies = window->Frequencies1();
    EXPECT_EQ(boxesShowingOn(frequencies),
              (std::vector<std::string>{"Check_NOTA_A", "Check_Octave_0", "Radio_Sistema_1"}));
    EXPECT_EQ(shownText(frequencies->FRECUENCIA_NOTA()), "55");

    Harmonics *harmonicsPanel = window->Harmonics1();
    EXPECT_EQ(boxesShowingOn(harmonicsPanel),
              (std::vector<std::string>{"Check_NOTA_A_Armo", "Check_Octave_0_Armo",
                                        "Radio_Sistema_1_Armo"}));
    EXPECT_EQ(shownText(harmonicsPanel->Armonico_Resultado_1()), "A");
    EXPECT_EQ(harmonics(), (Texts{"55", "110", "164.82", "220"}));

    EXPECT_EQ(G.Radio_Sistema, 1);
    EXPECT_EQ(G.NOTA, Currency::fromInt(55));
    EXPECT_EQ(G.NOTA2, Currency::fromRaw(27'5000));
    EXPECT_EQ(G.OCTAVA, Currency::fromInt(1));
    EXPECT_EQ(G.FRECUENCIA, Currency::fromInt(55));
    EXPECT_EQ(G.NOTA_Armo, Currency::fromInt(55));
    EXPECT_EQ(G.NOTA2_Armo, Currency::fromRaw(27'5000));
    EXPECT_EQ(G.OCTAVA_Armo, Currency::fromInt(1));
    EXPECT_EQ(G.Armo_QuintoGrado_, Currency::fromRaw(82'4069));
    EXPECT_EQ(G.Armo_QuintoGrado_2, Currency::fromRaw(41'2035));
    EXPECT_EQ(G.Multiplo_Quinto, Currency::fromInt(2));
    EXPECT_EQ(G.Radio_Sistema_Armo, 1);
    EXPECT_EQ(G.Armo1, Currency::fromInt(55));
    EXPECT_EQ(G.Armo2, Currency::fromInt(110));
    EXPECT_EQ(G.Armo3, Currency::fromRaw(164'8200));
    EXPECT_EQ(G.Armo4, Currency::fromInt(220));
}

TEST_F(PanelsInMainWindow, HarmonicsPanelPressesReachTheWindowsLabels)
{
    window->COMPTAB()->selectPage(3);
    const Harmonics *panel = window->Harmonics1();
    pressAll(panel, {"Check_Octave_2_Armo"});
    EXPECT_EQ(harmonics(), (Texts{"220", "440", "659.26", "880"}));
    pressAll(panel, {"Radio_Sistema_2_Armo"});
    EXPECT_EQ(harmonics(), (Texts{"110", "220", "329.63", "440"}));
    pressAll(panel, {"Check_NOTA_GS_Armo", "Radio_Sistema_1_Armo"});
    EXPECT_EQ(harmonics(), (Texts{"207.66", "415.31", "622.26", "830.61"}));
    EXPECT_EQ(shownText(panel->Armonico_Resultado_1()), "G+");
    // The frequency panel keeps its own selection.
    EXPECT_EQ(shownText(window->Frequencies1()->FRECUENCIA_NOTA()), "55");
}

TEST_F(PanelsInMainWindow, TheFrequencyPanelShowsAndCopiesItsFrequency)
{
    window->COMPTAB()->selectPage(2);
    Frequencies *panel = window->Frequencies1();
    pressAll(panel, {"Check_Octave_3"});
    EXPECT_EQ(shownText(panel->FRECUENCIA_NOTA()), "440");
    press(panel->FRECUENCIA_NOTA());
    EXPECT_EQ(clipboardText(), "440");
    // The harmonics keep theirs.
    EXPECT_EQ(harmonics(), (Texts{"55", "110", "164.82", "220"}));
}

TEST_F(PanelsInMainWindow, TheNoteNameTurnsTheFirstHarmonicGreenAndBackOrange)
{
    window->COMPTAB()->selectPage(3);
    ostrik::Label *name = window->Harmonics1()->Armonico_Resultado_1();
    EXPECT_EQ(window->Armonico1()->textColour(), kOrange);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        moveOver(name);
        EXPECT_EQ(window->Armonico1()->textColour(), kGreen);
        leave(name);
        EXPECT_EQ(window->Armonico1()->textColour(), kOrange);
    }
    for (ostrik::Label *other : {window->Armonico2(), window->Armonico3(), window->Armonico4()})
        EXPECT_EQ(other->textColour(), kBlue) << qPrintable(other->objectName());
    EXPECT_EQ(name->textColour(), ostrik::rgb(0x000000));
}

// Each panel shows on its own page; the harmonics show with theirs only.
TEST_F(PanelsInMainWindow, EachPanelShowsOnItsOwnPage)
{
    ostrik::TabPanel *tabs = window->COMPTAB();
    tabs->selectPage(2);
    EXPECT_TRUE(window->Frequencies1()->isVisible());
    EXPECT_FALSE(window->Harmonics1()->isVisible());
    EXPECT_FALSE(window->Armonico1()->isVisible());
    tabs->selectPage(3);
    EXPECT_FALSE(window->Frequencies1()->isVisible());
    EXPECT_TRUE(window->Harmonics1()->isVisible());
    EXPECT_TRUE(window->Armonico1()->isVisible());
    EXPECT_EQ(window->hostRect(window->Frequencies1()), window->hostRect(window->Harmonics1()));
}

} // namespace
