// The note frequency panel on its own: the start state, the note, octave and
// numbering boxes, and the result label's copy and hover.

#include "core/note_frequency.h"
#include "core/number_text.h"
#include "core/variables_globales.h"
#include "panel_test_support.h"
#include "panels/frequencies.h"
#include "tests/core/test_support.h"
#include "widgets/image_radio_group.h"
#include "widgets/value_label.h"

#include <QToolTip>

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using ostrik::core::Currency;
// G is a read-only view of the program's globals, which the panel's presses write. The checks read
// results from G as well as from the label, so the two are checked for agreement.
const ostrik::core::Globals &G = VariablesGlobales;

// The result label's resting colour. The hover test expects it back once the pointer leaves, and
// pressing the label must leave it unchanged.
constexpr ostrik::Colour kOrange = ostrik::rgb(0xFF9200);
// The result label's colour while the pointer is over it.
constexpr ostrik::Colour kGreen = ostrik::rgb(0x009900);

// Each test starts from a panel of its own in the start state.
class FrequencyPanel : public ::testing::Test
{
protected:
    // Shows the panel, then resets it to the start state, so each test and each press case begins
    // from note A, octave 0 and the first numbering, with the label showing 55.
    void SetUp() override
    {
        panel.show();
        panel.showStartState();
    }

    // Gives the result label's text as a standard string, so failures print it readably and it
    // compares directly with string literals.
    std::string shown() const { return shownText(panel.FRECUENCIA_NOTA()); }

    Frequencies panel;
};

// Builds a panel without showing it or calling showStartState. Before that, no box is on and the
// label still holds its design text and styling, which the start state then replaces.
TEST(FrequencyPanelBuilt, ShowsNoChoiceAndItsDesignText)
{
    Frequencies panel;
    EXPECT_TRUE(allBoxesOff(&panel));
    EXPECT_TRUE(boxesShowingOn(&panel).empty());
    ostrik::Label *result = panel.FRECUENCIA_NOTA();
    EXPECT_EQ(shownText(result), "FREQ");
    EXPECT_EQ(result->textColour(), kOrange);
    EXPECT_TRUE(result->font().bold());
    EXPECT_EQ(result->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(result->toolTip(), "Click to copy!");
}

// Start state: A in octave box 0 with the first numbering shows 55. The globals must hold the same
// choice, with NOTA and FRECUENCIA at 55 and OCTAVA at 1, and NOTA2 is compared by its raw value.
TEST_F(FrequencyPanel, StartsOnNoteAOctaveZeroFirstNumberingShowing55)
{
    EXPECT_EQ(boxesShowingOn(&panel),
              (std::vector<std::string>{"Check_NOTA_A", "Check_Octave_0", "Radio_Sistema_1"}));
    EXPECT_EQ(shown(), "55");
    EXPECT_EQ(G.Radio_Sistema, 1);
    EXPECT_EQ(G.NOTA, Currency::fromInt(55));
    EXPECT_EQ(G.NOTA2, Currency::fromRaw(27'5000));
    EXPECT_EQ(G.OCTAVA, Currency::fromInt(1));
    EXPECT_EQ(G.FRECUENCIA, Currency::fromInt(55));
}

// One worked value: a case name, the boxes to press, and the exact text the label must show
// afterwards.
struct PressCase
{
    const char *name;
    // The presses run in the listed order, so later presses see earlier choices. Octave 3 shows
    // 440, the second numbering then halves it to 220, and octave box 4 brings it back to 440.
    std::initializer_list<const char *> presses; // from the start state, in order
    // Compared as exact text, so rounding to two decimals is checked too. Halving 15804.27 gives
    // 7902.135, which must show as 7902.14.
    const char *shown;
};

// Worked values of the panel, reached by pressing its boxes as a user would.
const PressCase kPressCases[] = {
    {"OctaveThree", {"Check_Octave_3"}, "440"},
    {"OctaveThreeSecondNumbering", {"Check_Octave_3", "Radio_Sistema_2"}, "220"},
    {"OctaveFourSecondNumbering", {"Check_Octave_3", "Radio_Sistema_2", "Check_Octave_4"}, "440"},
    {"BackToTheFirstNumbering", {"Radio_Sistema_2", "Radio_Sistema_1"}, "55"},
    {"ASharpRoundsUp", {"Check_NOTA_AS"}, "58.28"},
    {"GRoundsUpToAWholeNumber", {"Check_NOTA_G"}, "49"},
    {"GInOctaveFour", {"Check_NOTA_G", "Check_Octave_4"}, "784"},
    {"FSharpInOctaveTwo", {"Check_NOTA_FS", "Check_Octave_2"}, "185"},
    {"CInOctaveThree", {"Check_NOTA_C", "Check_Octave_3"}, "261.63"},
    {"CInOctaveFourSecondNumbering",
     {"Radio_Sistema_2", "Check_Octave_4", "Check_NOTA_C"},
     "261.63"},
    {"CInOctaveOneRoundsUp", {"Check_NOTA_C", "Check_Octave_1"}, "65.41"},
    {"TheSmallestValue", {"Check_NOTA_C", "Radio_Sistema_2"}, "16.36"},
    {"TheLargestValue", {"Check_NOTA_B", "Check_Octave_8"}, "15804.27"},
    {"TheLargestValueHalved", {"Check_NOTA_B", "Check_Octave_8", "Radio_Sistema_2"}, "7902.14"},
    {"ANoteKeepsOctaveAndNumbering",
     {"Check_Octave_3", "Radio_Sistema_2", "Check_NOTA_C"},
     "130.82"},
    {"PressingTheChosenNoteAgain", {"Check_NOTA_A", "Check_NOTA_A"}, "55"},
};

// Runs every kPressCases row on a fresh panel set up by the FrequencyPanel fixture.
class FrequencyPresses : public FrequencyPanel,
                         public ::testing::WithParamInterface<ostrik::core::test::Row<PressCase>>
{
};

TEST_P(FrequencyPresses, ShowTheFrequency)
{
    pressAll(&panel, GetParam().presses);
    EXPECT_EQ(shown(), GetParam().shown);
    // The label must also equal the global FRECUENCIA put through toText, so what is shown is the
    // global and not a value computed apart from it.
    EXPECT_EQ(shownText(panel.FRECUENCIA_NOTA()), ostrik::core::toText(G.FRECUENCIA));
}

INSTANTIATE_TEST_SUITE_P(Cases, FrequencyPresses, ostrik::core::test::rowsOf(kPressCases),
                         ostrik::core::test::CaseName());

// Every box stands for its own choice: each note, octave and numbering box, pressed by
// its name, shows the note's equal-tempered frequency in the chosen octave.
TEST_F(FrequencyPanel, EveryNoteOctaveAndNumberingShowsItsFrequency)
{
    // Walks every note, octave box and numbering. After each choice it compares the shown text
    // with the equal-tempered frequency computed for that note, box and numbering.
    pressEveryChoice(&panel, ostrik::core::kFrequencyOctaveCount, QString(),
                     [this](const NoteBox &note, int box, int numbering) {
                         expectTempered(shown(), temperedIn(note.note, box, numbering));
                     });
}

TEST_F(FrequencyPanel, APressMovesOnlyItsOwnGroupsChoice)
{
    expectEachPressChoosesInItsOwnGroupOnly(panel);
}

TEST_F(FrequencyPanel, BoxesShowThePointingHand)
{
    // Samples boxes from every group, including the last note, the last octave box and the second
    // numbering.
    expectPointingHandOver(&panel,
                           {"Check_NOTA_A", "Check_NOTA_GS", "Check_Octave_8", "Radio_Sistema_2"});
}

TEST_F(FrequencyPanel, APressOnTheFrequencyCopiesIt)
{
    // Empties the clipboard first, so the 55 read back can only come from this press.
    QApplication::clipboard()->clear();
    press(panel.FRECUENCIA_NOTA());
    EXPECT_EQ(clipboardText(), "55");

    // B in octave 8 gives the largest value. The copied text must be the same two-decimal text the
    // label shows.
    pressAll(&panel, {"Check_NOTA_B", "Check_Octave_8"});
    press(panel.FRECUENCIA_NOTA());
    EXPECT_EQ(clipboardText(), "15804.27");
    // Pressing changes neither the text nor the colour.
    EXPECT_EQ(shown(), "15804.27");
    EXPECT_EQ(panel.FRECUENCIA_NOTA()->textColour(), kOrange);
}

TEST_F(FrequencyPanel, HoverTurnsTheFrequencyGreenAndLeavingOrangeAgain)
{
    ostrik::Label *result = panel.FRECUENCIA_NOTA();
    // Two passes show that entering and leaving can repeat, switching colour and cursor together
    // each time.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        moveOver(result);
        EXPECT_EQ(result->textColour(), kGreen);
        EXPECT_EQ(result->cursor().shape(), Qt::PointingHandCursor);
        leave(result);
        EXPECT_EQ(result->textColour(), kOrange);
        EXPECT_EQ(result->cursor().shape(), Qt::ArrowCursor);
    }
    // Hovering must leave the value untouched.
    EXPECT_EQ(shown(), "55");
}

// The label's help text is its own tooltip: entering it shows no tooltip of the
// program's making.
TEST_F(FrequencyPanel, EnteringTheFrequencyShowsNoTooltipOfItsOwnMaking)
{
    QToolTip::hideText();
    // Hides any tooltip left from earlier tests and waits until none shows, so a leftover tooltip
    // cannot fail the check below. ASSERT stops the test if the tooltip never goes away.
    ASSERT_TRUE(waitUntil([] { return !QToolTip::isVisible(); }));
    // Enters the label at a point inside its bounds.
    enter(panel.FRECUENCIA_NOTA(), QPoint(10, 10));
    EXPECT_FALSE(QToolTip::isVisible());
}

} // namespace
