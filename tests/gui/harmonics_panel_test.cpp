// The harmonics panel on its own: the start state, the note, octave and numbering
// boxes, the harmonics it hands on and the note name's hover.

#include "core/harmonics.h"
#include "core/number_text.h"
#include "core/variables_globales.h"
#include "panel_test_support.h"
#include "panels/harmonics.h"
#include "tests/core/test_support.h"
#include "widgets/image_radio_group.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using ostrik::core::Currency;
using Texts = std::array<std::string, 4>;
const ostrik::core::Globals &G = VariablesGlobales;

// Each test starts from a panel of its own in the start state, with the harmonics
// it hands on recorded as texts.
class HarmonicsPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QObject::connect(&panel, &Harmonics::harmonicsChanged,
                         [this](const std::array<Currency, 4> &harmonics) {
                             ++handedOn;
                             for (std::size_t i = 0; i < 4; ++i)
                                 last[i] = ostrik::core::toText(harmonics[i]);
                         });
        panel.show();
        panel.showStartState();
    }

    std::string noteName() const { return shownText(panel.Armonico_Resultado_1()); }

    Harmonics panel;
    Texts last;
    int handedOn = 0;
};

TEST(HarmonicsPanelBuilt, ShowsNoChoiceAndADash)
{
    Harmonics panel;
    EXPECT_TRUE(allBoxesOff(&panel));
    EXPECT_TRUE(boxesShowingOn(&panel).empty());
    ostrik::Label *name = panel.Armonico_Resultado_1();
    EXPECT_EQ(shownText(name), "-");
    EXPECT_EQ(name->textColour(), ostrik::rgb(0x000000));
    EXPECT_TRUE(name->font().bold());
    EXPECT_EQ(name->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
}

TEST_F(HarmonicsPanel, StartsOnNoteAOctaveZeroFirstNumbering)
{
    EXPECT_EQ(boxesShowingOn(&panel),
              (std::vector<std::string>{"Check_NOTA_A_Armo", "Check_Octave_0_Armo",
                                        "Radio_Sistema_1_Armo"}));
    EXPECT_EQ(noteName(), "A");
    EXPECT_EQ(handedOn, 1);
    EXPECT_EQ(last, (Texts{"55", "110", "164.82", "220"}));
    EXPECT_EQ(G.NOTA_Armo, Currency::fromInt(55));
    EXPECT_EQ(G.NOTA2_Armo, Currency::fromRaw(27'5000));
    EXPECT_EQ(G.OCTAVA_Armo, Currency::fromInt(1));
    EXPECT_EQ(G.Armo_QuintoGrado_, Currency::fromRaw(82'4069));
    EXPECT_EQ(G.Multiplo_Quinto, Currency::fromInt(2));
    EXPECT_EQ(G.Radio_Sistema_Armo, 1);
    EXPECT_EQ(G.Armo3, Currency::fromRaw(164'8200));
}

struct PressCase
{
    const char *name;
    std::initializer_list<const char *> presses; // from the start state, in order
    const char *noteName;
    Texts harmonics;
};

// Worked values of the panel, reached by pressing its boxes as a user would.
const PressCase kPressCases[] = {
    {"SecondNumbering", {"Radio_Sistema_2_Armo"}, "A", {"27.5", "55", "82.41", "110"}},
    {"BackToTheFirst",
     {"Radio_Sistema_2_Armo", "Radio_Sistema_1_Armo"},
     "A",
     {"55", "110", "164.82", "220"}},
    {"OctaveTwo", {"Check_Octave_2_Armo"}, "A", {"220", "440", "659.26", "880"}},
    {"OctaveTwoSecondNumbering",
     {"Check_Octave_2_Armo", "Radio_Sistema_2_Armo"},
     "A",
     {"110", "220", "329.63", "440"}},
    {"OctaveThreeSecondNumbering",
     {"Radio_Sistema_2_Armo", "Check_Octave_3_Armo"},
     "A",
     {"220", "440", "659.26", "880"}},
    {"OctaveFive", {"Check_Octave_5_Armo"}, "A", {"1760", "3520", "5274.05", "7040"}},
    // The halved fifth of A, 41.20345, is held as 41.2035.
    {"OctaveFiveSecondNumbering",
     {"Check_Octave_5_Armo", "Radio_Sistema_2_Armo"},
     "A",
     {"880", "1760", "2637.03", "3520"}},
    {"ANoteKeepsOctaveFive",
     {"Check_Octave_5_Armo", "Check_NOTA_C_Armo", "Check_NOTA_A_Armo"},
     "A",
     {"1760", "3520", "5274.05", "7040"}},
    {"BackToOctaveZero",
     {"Check_Octave_2_Armo", "Check_Octave_0_Armo"},
     "A",
     {"55", "110", "164.82", "220"}},
    {"ASharp", {"Check_NOTA_AS_Armo"}, "A+", {"58.28", "116.55", "174.62", "233.09"}},
    {"BRoundsUp", {"Check_NOTA_B_Armo"}, "B", {"61.74", "123.48", "185", "246.95"}},
    {"CThirdRoundsUpTo98", {"Check_NOTA_C_Armo"}, "C", {"32.71", "65.41", "98", "130.82"}},
    {"COctaveTwo",
     {"Check_NOTA_C_Armo", "Check_Octave_2_Armo"},
     "C",
     {"130.82", "261.63", "392", "523.26"}},
    {"DFifthIsExactly55", {"Check_NOTA_D_Armo"}, "D", {"36.71", "73.42", "110", "146.84"}},
    {"DSharpOctaveTwo",
     {"Check_NOTA_DS_Armo", "Check_Octave_2_Armo"},
     "D+",
     {"155.57", "311.13", "466.17", "622.26"}},
    {"E", {"Check_NOTA_E_Armo"}, "E", {"41.21", "82.41", "123.48", "164.82"}},
    {"G", {"Check_NOTA_G_Armo"}, "G", {"49", "98", "146.84", "196"}},
    {"GSharpOctaveTwo",
     {"Check_Octave_2_Armo", "Check_NOTA_GS_Armo"},
     "G+",
     {"207.66", "415.31", "622.26", "830.61"}},
    {"PressingTheChosenNoteAgain", {"Check_NOTA_A_Armo"}, "A", {"55", "110", "164.82", "220"}},
};

class HarmonicsPresses : public HarmonicsPanel,
                         public ::testing::WithParamInterface<ostrik::core::test::Row<PressCase>>
{
};

TEST_P(HarmonicsPresses, HandOnTheHarmonicsAndShowTheNoteName)
{
    const int before = handedOn;
    pressAll(&panel, GetParam().presses);
    EXPECT_EQ(noteName(), GetParam().noteName);
    EXPECT_EQ(last, GetParam().harmonics);
    // Every press recomputes, also one that changes nothing.
    EXPECT_EQ(handedOn - before, int(GetParam().presses.size()));
    const Texts globals{ostrik::core::toText(G.Armo1), ostrik::core::toText(G.Armo2),
                        ostrik::core::toText(G.Armo3), ostrik::core::toText(G.Armo4)};
    EXPECT_EQ(globals, last);
}

INSTANTIATE_TEST_SUITE_P(Cases, HarmonicsPresses, ostrik::core::test::rowsOf(kPressCases),
                         ostrik::core::test::CaseName());

// Every box stands for its own choice: each note, octave and numbering box, pressed by
// its name, shows the note's name and hands on the note's first four harmonics in equal
// temperament: the note in the chosen octave, twice and four times that, and the fifth
// above the second.
TEST_F(HarmonicsPanel, EveryNoteOctaveAndNumberingHandsOnItsHarmonics)
{
    pressEveryChoice(&panel, ostrik::core::kHarmonicsOctaveCount, QStringLiteral("_Armo"),
                     [this](const NoteBox &note, int box, int numbering) {
                         EXPECT_EQ(noteName(), note.name);
                         const double first = temperedIn(note.note, box, numbering);
                         expectTempered(last[0], first);
                         expectTempered(last[1], 2 * first);
                         expectTempered(last[2], 2 * temperedIn(note.note, box, numbering, 7));
                         expectTempered(last[3], 4 * first);
                     });
}

TEST_F(HarmonicsPanel, APressMovesOnlyItsOwnGroupsChoice)
{
    expectEachPressChoosesInItsOwnGroupOnly(panel);
}

// Only a note press writes the note name.
TEST_F(HarmonicsPanel, OctaveAndNumberingPressesKeepTheNoteName)
{
    pressAll(&panel, {"Check_NOTA_FS_Armo", "Check_Octave_4_Armo", "Radio_Sistema_2_Armo",
                      "Check_Octave_1_Armo", "Radio_Sistema_1_Armo"});
    EXPECT_EQ(noteName(), "F+");
}

// A note keeps the octave and numbering: its halved base and fifth are stored for
// the second numbering whichever numbering is chosen.
TEST_F(HarmonicsPanel, ANoteStoresItsHalvesForTheSecondNumbering)
{
    pressAll(&panel, {"Check_Octave_3_Armo", "Radio_Sistema_2_Armo", "Check_NOTA_E_Armo"});
    EXPECT_EQ(G.NOTA2_Armo, Currency::fromRaw(20'6018)); // 41.2035 / 2, the half up
    EXPECT_EQ(G.Armo_QuintoGrado_2, Currency::fromRaw(30'8677));
    EXPECT_EQ(G.OCTAVA_Armo, Currency::fromInt(8));
    EXPECT_EQ(G.Radio_Sistema_Armo, 2);
    EXPECT_EQ(last, (Texts{"164.82", "329.63", "493.89", "659.26"}));
}

TEST_F(HarmonicsPanel, BoxesShowThePointingHand)
{
    expectPointingHandOver(&panel, {"Check_NOTA_A_Armo", "Check_Octave_5_Armo",
                                    "Check_NOTA_GS_Armo", "Radio_Sistema_1_Armo"});
}

TEST_F(HarmonicsPanel, TheNoteNameHighlightsTheFirstHarmonicWhileThePointerIsOverIt)
{
    QSignalSpy highlighted(&panel, &Harmonics::firstHarmonicHighlighted);
    ostrik::Label *name = panel.Armonico_Resultado_1();
    moveOver(name);
    ASSERT_EQ(highlighted.size(), 1);
    EXPECT_TRUE(highlighted.at(0).at(0).toBool());
    EXPECT_EQ(name->cursor().shape(), Qt::PointingHandCursor);
    leave(name);
    ASSERT_EQ(highlighted.size(), 2);
    EXPECT_FALSE(highlighted.at(1).at(0).toBool());
    EXPECT_EQ(name->cursor().shape(), Qt::ArrowCursor);
    // The note name is no value label: it keeps its black and copies nothing.
    EXPECT_EQ(name->textColour(), ostrik::rgb(0x000000));
    QApplication::clipboard()->setText(QStringLiteral("untouched"));
    press(name);
    EXPECT_EQ(clipboardText(), "untouched");
}

} // namespace
