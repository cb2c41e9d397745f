// The reverb page's six pre-delay modes as the user chooses them: each box and each
// caption selects its mode in the image radio group and recomputes the eight reverb
// rows for the family the window last selected, "NO DATA!" in orange where a mode
// has no value.

#include "calculator_test.h"
#include "core/reverb.h"
#include "core/tempo_calculator.h"
#include "core/variables_globales.h"
#include "widgets/image_radio_group.h"

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

#include <array>

namespace {

using ostrik::core::PreDelayMode;

constexpr std::array kModes{PreDelayMode::VeryFast, PreDelayMode::FastI, PreDelayMode::FastII,
                            PreDelayMode::Half,     PreDelayMode::Slow,  PreDelayMode::VerySlow};

constexpr std::uint32_t kReset = 0x0124B5;
constexpr std::uint32_t kOrange = 0xFF6D00;

class ReverbCalculator : public CalculatorTest
{
protected:
    ReverbCalculator() { w->COMPTAB()->selectPage(1); }

    ostrik::Canvas *box(PreDelayMode mode) const { return w->preDelayBoxes()[std::size_t(mode)]; }
    ostrik::Label *caption(PreDelayMode mode) const
    {
        return w->preDelayCaptions()[std::size_t(mode)];
    }

    void choose(QWidget *boxOrCaption) { QTest::mouseClick(boxOrCaption, Qt::LeftButton); }

    ostrik::Label *row(ostrik::core::ReverbRow r) const { return w->reverbRows()[std::size_t(r)]; }

    // The three rows that a mode may leave without a number, as texts and colours.
    std::array<QString, 3> roomTexts() const
    {
        return {w->Corchea_Reverb_1()->text(), w->Sala_Reverb_1()->text(),
                w->Sala_Reverb_2()->text()};
    }
    std::array<std::uint32_t, 3> roomColours() const
    {
        return {w->Corchea_Reverb_1()->textColour().value(),
                w->Sala_Reverb_1()->textColour().value(), w->Sala_Reverb_2()->textColour().value()};
    }

    // The rows the core computes for a family and mode after "Calculate" at 120 BPM.
    static QStringList expectedRows(NoteFamily family, PreDelayMode mode)
    {
        const ostrik::core::Calculation at120
            = ostrik::core::calculate(ostrik::core::checkTempo("120").tempo);
        return qtTexts(
            ostrik::core::recomputeReverbTimes(family, mode, at(at120.notes, family)).texts);
    }
};

// Every box and every caption, in every family: the radio group shows the mode alone,
// and the rows are the family's rows for the mode.
TEST_F(ReverbCalculator, EachBoxAndEachCaptionSelectsItsModeInEveryFamily)
{
    calculate("120");
    for (NoteFamily family : {NoteFamily::Normal, NoteFamily::Dotted, NoteFamily::Triplet}) {
        ASSERT_EQ(chooseFamily(family), "");
        for (PreDelayMode mode : kModes) {
            for (QWidget *control :
                 {static_cast<QWidget *>(box(mode)), static_cast<QWidget *>(caption(mode))}) {
                SCOPED_TRACE(control->objectName().toStdString() + " in family "
                             + std::to_string(static_cast<int>(family)));
                // Another mode first, so that nothing is left over from this one.
                choose(box(mode == PreDelayMode::VeryFast ? PreDelayMode::VerySlow
                                                          : PreDelayMode::VeryFast));
                choose(control);
                EXPECT_EQ(ostrik::selectedImageRadio(w->preDelayBoxes()), static_cast<int>(mode));
                for (const ostrik::Canvas *b : w->preDelayBoxes())
                    EXPECT_EQ(b->backdrop(), b == box(mode) ? ostrik::Pictures::CheckON()
                                                            : ostrik::Pictures::CheckOFF());
                EXPECT_EQ(shownTexts(w->reverbRows()), expectedRows(family, mode));
            }
        }
    }
}

// Worked values of the reverb page at 120 BPM, one family and mode after another: each row
// by its name once, with a text that no other row shows then.
TEST_F(ReverbCalculator, RowsAt120)
{
    calculate("120");
    struct Case
    {
        NoteFamily family;
        PreDelayMode mode;
        Shown row;
    };
    const Case cases[] = {
        {NoteFamily::Normal, PreDelayMode::FastI, {"Corchea_Reverb_1", "234.37"}},
        {NoteFamily::Normal, PreDelayMode::Half, {"Sala_Reverb_1", "62.5"}},
        {NoteFamily::Normal, PreDelayMode::Slow, {"Negra_Reverb_1", "375"}},
        {NoteFamily::Dotted, PreDelayMode::FastII, {"Sala_Reverb_2", "140.62"}},
        {NoteFamily::Dotted, PreDelayMode::Half, {"Redonda_Reverb_1", "2906.25"}},
        {NoteFamily::Dotted, PreDelayMode::Slow, {"Blanca_Reverb_1", "1312.5"}},
        {NoteFamily::Triplet, PreDelayMode::Slow, {"VeryLongReverb_1", "2625.01"}},
        {NoteFamily::Triplet, PreDelayMode::VerySlow, {"Cuadrada_Reverb_1", "1250"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(caption(c.mode)->text().toStdString() + " in family "
                     + std::to_string(static_cast<int>(c.family)));
        ASSERT_EQ(chooseFamily(c.family), "");
        choose(caption(c.mode));
        expectShown(w, {c.row});
    }
}

TEST_F(ReverbCalculator, SlowAndVerySlowMarkTheirRowsOrangeAndTheNextModeRestoresThem)
{
    calculate("120");

    choose(box(PreDelayMode::Slow));
    EXPECT_EQ(roomTexts(), (std::array<QString, 3>{"125", "NO DATA!", "125"}));
    EXPECT_EQ(roomColours(), (std::array{kReset, kOrange, kReset}));
    QTest::mouseClick(w->Sala_Reverb_1(), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), "0");

    choose(caption(PreDelayMode::VerySlow));
    EXPECT_EQ(roomTexts(), (std::array<QString, 3>{"NO DATA!", "NO DATA!", "NO DATA!"}));
    EXPECT_EQ(roomColours(), (std::array{kOrange, kOrange, kOrange}));
    for (ostrik::Label *room : {w->Corchea_Reverb_1(), w->Sala_Reverb_2()}) {
        QApplication::clipboard()->setText("stale");
        QTest::mouseClick(room, Qt::LeftButton);
        EXPECT_EQ(QApplication::clipboard()->text(), "0") << qPrintable(room->objectName());
    }
    // The other five rows keep their laid-out colour.
    EXPECT_EQ(w->Negra_Reverb_1()->textColour().value(), 0x021EAAu);

    choose(box(PreDelayMode::FastII));
    EXPECT_EQ(roomTexts(), (std::array<QString, 3>{"218.75", "31.25", "93.75"}));
    EXPECT_EQ(roomColours(), (std::array{kReset, kReset, kReset}));
}

// A press on the mode shown recomputes; hovering had recoloured the row meanwhile.
TEST_F(ReverbCalculator, AModeChosenAgainComputesAgain)
{
    calculate("120");
    choose(box(PreDelayMode::Slow));
    w->Sala_Reverb_1()->setTextColour(ostrik::rgb(0x000099));
    w->Negra_MS_()->setText("600");
    choose(caption(PreDelayMode::Slow));
    EXPECT_EQ(w->Sala_Reverb_1()->textColour().value(), kOrange);
    EXPECT_EQ(w->Negra_Reverb_1()->text(), "475");
}

// "Calculate" selects Very Fast again and writes numbers into the rows that Slow or
// Very Slow left without one: the warning orange goes with the "NO DATA!", as when
// Very Fast or a family is chosen.
TEST_F(ReverbCalculator, CalculateAfterSlowOrVerySlowTakesTheOrangeOffItsNumbers)
{
    for (PreDelayMode mode : {PreDelayMode::Slow, PreDelayMode::VerySlow}) {
        SCOPED_TRACE(int(mode));
        calculate("120");
        choose(box(mode));
        ASSERT_TRUE(roomTexts()[1] == "NO DATA!" && roomColours()[1] == kOrange);

        calculate("120");
        EXPECT_EQ(ostrik::selectedImageRadio(w->preDelayBoxes()), 0);
        EXPECT_EQ(roomTexts(), (std::array<QString, 3>{"242.18", "54.68", "117.18"}));
        EXPECT_EQ(roomColours(), (std::array{kReset, kReset, kReset}));
        EXPECT_EQ(w->Negra_Reverb_1()->textColour().value(), 0x021EAAu) << "not one of the three";
    }

    choose(box(PreDelayMode::VerySlow));
    ASSERT_EQ(chooseFamily(NoteFamily::Normal), "");
    EXPECT_EQ(roomColours(), (std::array{kReset, kReset, kReset}));
}

// A mode writes the radio group, three colours and the rows, and nothing else.
TEST_F(ReverbCalculator, AModeChangesNothingButItsBoxesColoursAndRows)
{
    calculate("97");
    ASSERT_EQ(chooseFamily(NoteFamily::Triplet), "");
    const QStringList preDelays = shownTexts(w->preDelayValues());
    const QStringList early = shownTexts(w->earlyReflections());
    const QStringList compressor = shownTexts(w->compressorLabels());
    for (PreDelayMode mode : kModes) {
        choose(caption(mode));
        EXPECT_EQ(shownTexts(w->preDelayValues()), preDelays);
        EXPECT_EQ(shownTexts(w->earlyReflections()), early);
        EXPECT_EQ(shownTexts(w->compressorLabels()), compressor);
        EXPECT_EQ(w->PanelNotas()->selectedPanelIndex(), 2);
        EXPECT_EQ(VariablesGlobales.ReverbFiguras, ostrik::core::Currency::fromInt(3));
    }
}

// The rows follow the family the window last selected, not the page a parked family
// button shows.
TEST_F(ReverbCalculator, AModeComputesFromTheSelectedFamilyWhateverPageShows)
{
    calculate("120");
    ASSERT_EQ(chooseFamily(NoteFamily::Dotted), "");
    w->BTN_Normal()->click();
    ASSERT_EQ(w->PanelNotas()->selectedPanelIndex(), 0);
    choose(box(PreDelayMode::FastI));
    EXPECT_EQ(shownTexts(w->reverbRows()), expectedRows(NoteFamily::Dotted, PreDelayMode::FastI));
    EXPECT_EQ(w->Sala_Reverb_1()->text(), "90.31");
}

// Before any "Calculate" the note labels show "0": the rows come from those, with the
// dotted and triplet rooms' 20 ms in the first column.
TEST_F(ReverbCalculator, AModeBeforeCalculateComputesFromTheLaidOutZeros)
{
    choose(caption(PreDelayMode::Slow));
    EXPECT_EQ(shownTexts(w->reverbRows()),
              QStringList({"0", "0", "0", "0", "0", "0", "NO DATA!", "0"}));

    type("5");
    ASSERT_EQ(chooseFamily(NoteFamily::Dotted), "");
    choose(box(PreDelayMode::FastI));
    EXPECT_EQ(shownTexts(w->reverbRows()), QStringList({"0", "0", "0", "0", "0", "0", "20", "0"}));
    choose(box(PreDelayMode::VerySlow));
    EXPECT_EQ(shownTexts(w->reverbRows()),
              QStringList({"0", "0", "0", "0", "0", "NO DATA!", "NO DATA!", "NO DATA!"}));
}

// A family number that names no family leaves the rows' texts alone.
TEST_F(ReverbCalculator, AFamilyNumberOutsideOneToThreeWritesNoRow)
{
    calculate("120");
    choose(box(PreDelayMode::VerySlow));
    VariablesGlobales.ReverbFiguras = ostrik::core::Currency::fromInt(4);
    const QStringList rows = shownTexts(w->reverbRows());
    choose(box(PreDelayMode::Half));
    EXPECT_EQ(ostrik::selectedImageRadio(w->preDelayBoxes()), 3);
    EXPECT_EQ(roomColours(), (std::array{kReset, kReset, kReset}));
    EXPECT_EQ(shownTexts(w->reverbRows()), rows);
}

TEST_F(ReverbCalculator, BoxesAndCaptionsShowThePointingHand)
{
    for (PreDelayMode mode : kModes) {
        for (QWidget *control :
             {static_cast<QWidget *>(box(mode)), static_cast<QWidget *>(caption(mode))}) {
            SCOPED_TRACE(control->objectName().toStdString());
            QTest::mouseMove(w, QPoint(5, 5));
            QTest::mouseMove(control, QPoint(5, 5));
            EXPECT_TRUE(waitUntil(
                [control] { return control->cursor().shape() == Qt::PointingHandCursor; }));
        }
    }
}

} // namespace
