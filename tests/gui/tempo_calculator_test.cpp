// The tempo calculator as the user drives it: a tempo typed and confirmed with
// "Calculate" or Return, the family picture buttons, their hover pictures, the
// parked family buttons, and the messages for a tempo out of range or missing.

#include "core/tempo_calculator.h"
#include "core/variables_globales.h"
#include "calculator_test.h"
#include "gui_test_support.h"
#include "widgets/image_radio_group.h"

#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

using ostrik::core::NoteFamily;
using ostrik::Pictures::BTN_NORMAL_MOVE;
using ostrik::Pictures::BTN_NORMAL_PRESS;
using ostrik::Pictures::BTN_NORMAL_SOFT;
using ostrik::Pictures::BTNDottedMOVE;
using ostrik::Pictures::BTNDottedPRESS;
using ostrik::Pictures::BTNDottedSOFT;
using ostrik::Pictures::BTNTRIPLETMOVE;
using ostrik::Pictures::BTNTRIPLETPRESS;
using ostrik::Pictures::BTNTRIPLETSOFT;

constexpr std::array kFamilies{NoteFamily::Normal, NoteFamily::Dotted, NoteFamily::Triplet};

// What the window shows of one family's sections, each list in its labels' order.
struct Sections
{
    QStringList compressor; // Ataque1-4, Release1-4, Hold1-4
    QStringList preDelays; // Very Fast to Very Slow
    QStringList reverb; // VeryLong, Cuadrada, Redonda, Blanca, Negra, Corchea, Sala1, Sala2
    QStringList earlyReflections; // DL1 to DL6
};

Sections sectionsOf(const Principal *w)
{
    return {shownTexts(w->compressorLabels()), shownTexts(w->preDelayValues()),
            shownTexts(w->reverbRows()), shownTexts(w->earlyReflections())};
}

Sections qtSections(const ostrik::core::FamilySections &s)
{
    return {qtTexts(s.compressor), qtTexts(s.preDelays), qtTexts(s.reverb.texts),
            qtTexts(s.earlyReflections)};
}

void expectSections(const Principal *w, const Sections &expected)
{
    const Sections shown = sectionsOf(w);
    EXPECT_EQ(shown.compressor, expected.compressor);
    EXPECT_EQ(shown.preDelays, expected.preDelays);
    EXPECT_EQ(shown.reverb, expected.reverb);
    EXPECT_EQ(shown.earlyReflections, expected.earlyReflections);
}

class TempoCalculator : public CalculatorTest
{
protected:
    // What an action reported: its message, and the tempo field while it was open.
    struct Report
    {
        QString message;
        QString field;
        std::uint32_t fieldColour = 0;
    };

    Report reportOf(const std::function<void()> &action)
    {
        Report r;
        r.message = messageFrom(action, [&] {
            r.field = w->YourTEMPO()->text();
            r.fieldColour = w->YourTEMPO()->textColour().value();
        });
        return r;
    }

    // The field showed `whileOpen` in red while the message was open, and shows `after`
    // in black since.
    void expectField(const Report &r, const QString &whileOpen, const QString &after) const
    {
        EXPECT_EQ(r.field, whileOpen);
        EXPECT_EQ(r.fieldColour, 0xFF0015u);
        EXPECT_EQ(w->YourTEMPO()->text(), after);
        EXPECT_EQ(w->YourTEMPO()->textColour().value(), 0x000000u);
    }

    QStringList flags() const
    {
        return {w->MousemoveTXT()->text(), w->MousemoveDTXT()->text(), w->MousemoveTTXT()->text()};
    }

    std::array<bool, 3> markers() const
    {
        return {!w->SUB1()->isHidden(), !w->SUB2()->isHidden(), !w->SUB3()->isHidden()};
    }

    // The family shown everywhere the window shows or keeps it.
    void expectFamilyShown(NoteFamily family)
    {
        const int k = ostrik::core::indexOf(family);
        EXPECT_EQ(w->PanelNotas()->selectedPanelIndex(), k);
        std::array<bool, 3> marker{};
        marker[std::size_t(k)] = true;
        EXPECT_EQ(markers(), marker);
        QStringList flag = {"0", "0", "0"};
        flag[k] = "1";
        EXPECT_EQ(flags(), flag);
        EXPECT_EQ(w->BTNNORMAL()->backdrop(),
                  family == NoteFamily::Normal ? BTN_NORMAL_PRESS() : BTN_NORMAL_SOFT());
        EXPECT_EQ(w->BTNDOTTED()->backdrop(),
                  family == NoteFamily::Dotted ? BTNDottedPRESS() : BTNDottedSOFT());
        EXPECT_EQ(w->BTNTRIPLET()->backdrop(),
                  family == NoteFamily::Triplet ? BTNTRIPLETPRESS() : BTNTRIPLETSOFT());
        EXPECT_EQ(VariablesGlobales.ReverbFiguras,
                  ostrik::core::Currency::fromInt(static_cast<int>(family)));
        EXPECT_EQ(ostrik::selectedImageRadio(w->preDelayBoxes()), 0) << "Very Fast";
    }
};

// --- "Calculate" ---------------------------------------------------------------------

TEST_F(TempoCalculator, CalculateAt120FillsTheTableAndTheStraightSections)
{
    EXPECT_EQ(calculate("120"), "") << "a valid tempo shows no message";
    EXPECT_EQ(w->YourTEMPO()->text(), "120");

    // A label of each column of the table and of each section, and the three holders.
    expectShown(w, {{"Negra_MS_", "500"},
                    {"SemiCor_MS_D", "187.5"},
                    {"Extra2_MS_T", "1.31"},
                    {"Hold1", "3.91"},
                    {"Release4", "171.88"},
                    {"PreDelay_VerySlow", "250"},
                    {"Sala_Reverb_1", "54.68"},
                    {"Rarly_DLY_6", "125"},
                    {"Release4COPIA", "171.88"},
                    {"Release4DVarTXT", "257.82"},
                    {"Release4TVarTXT", "57.3"}});
    expectFamilyShown(NoteFamily::Normal);

    for (QWidget *parked :
         std::initializer_list<QWidget *>{w->BTN_Normal(), w->BTN_Dotted(), w->BTN_Tresillos()})
        EXPECT_TRUE(parked->isEnabled()) << qPrintable(parked->objectName());
    EXPECT_FALSE(w->Separador_Predelay_1()->isHidden());
    EXPECT_TRUE(w->Separador_Predelay_2()->isHidden());
    EXPECT_TRUE(w->Separador_Predelay_3()->isHidden());
}

TEST_F(TempoCalculator, ReturnInTheTempoFieldPressesCalculate)
{
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    type("97");
    QTest::keyClick(w->YourTEMPO(), Qt::Key_Return);
    EXPECT_EQ(w->Negra_MS_()->text(), "618.56");
    EXPECT_EQ(w->Release4DVarTXT()->text(), "318.95");
}

// Every text "Calculate" and the family buttons write lands in its own label, at the
// bounds of the range and at tempos whose last digits are the tricky ones.
TEST_F(TempoCalculator, EveryLabelShowsItsTextAtEveryKindOfTempo)
{
    for (const char *tempo : {"30", "57", "64", "97", "130", "300"}) {
        SCOPED_TRACE(tempo);
        ASSERT_EQ(calculate(tempo), "");
        const ostrik::core::Calculation expected
            = ostrik::core::calculate(ostrik::core::checkTempo(tempo).tempo);
        for (NoteFamily family : kFamilies)
            EXPECT_EQ(shownTexts(w->noteLabels(family)), qtTexts(at(expected.notes, family)));
        expectSections(w, qtSections(expected.sections));

        for (NoteFamily family : {NoteFamily::Dotted, NoteFamily::Triplet, NoteFamily::Normal}) {
            SCOPED_TRACE(static_cast<int>(family));
            ASSERT_EQ(chooseFamily(family), "");
            expectSections(
                w, qtSections(ostrik::core::familySections(family, at(expected.notes, family),
                                                           at(expected.release4Holders, family))));
        }
    }
}

TEST_F(TempoCalculator, AnOutOfRangeTempoIsReportedAndReplacedBy120)
{
    for (const char *tempo : {"", "abc", "0", "29", "-5", "301", "999"}) {
        SCOPED_TRACE(tempo);
        type(tempo);
        const Report r = reportOf([this] { pressCalculate(); });
        EXPECT_EQ(r.message, "Hello, select TEMPO between the values 30 and 300bpm. I will "
                             "default to 120bpm values.");
        expectField(r, "ERROR!", "120");
        EXPECT_EQ(w->Negra_MS_()->text(), "500");
        EXPECT_EQ(w->Sala_Reverb_1()->text(), "54.68");
    }
}

TEST_F(TempoCalculator, TheBoundsAndALeadingNumberPassWithoutAMessage)
{
    EXPECT_EQ(calculate("30"), "");
    EXPECT_EQ(w->Negra_MS_()->text(), "2000");
    EXPECT_EQ(calculate("300"), "");
    EXPECT_EQ(w->Extra1_MS_D()->text(), "4.7");
    EXPECT_EQ(calculate("99a"), "");
    EXPECT_EQ(w->YourTEMPO()->text(), "99a");
    EXPECT_EQ(w->Negra_MS_()->text(), "606.07");
}

// "Calculate" shows the straight family in every place, the global the pre-delay
// modes read and the marker under the buttons included.
TEST_F(TempoCalculator, CalculateAfterADottedChoiceShowsTheStraightFamilyEverywhere)
{
    calculate("120");
    ASSERT_EQ(chooseFamily(NoteFamily::Dotted), "");
    expectFamilyShown(NoteFamily::Dotted);
    calculate("120");
    expectFamilyShown(NoteFamily::Normal);
    EXPECT_EQ(w->Ataque1()->text(), "7.82");
}

// --- The family picture buttons -------------------------------------------------------

TEST_F(TempoCalculator, EachFamilyButtonShowsItsFamilyAndRefillsTheSections)
{
    calculate("120");
    struct Case
    {
        NoteFamily family;
        std::vector<Shown> shown; // a label of each section; Hold2 shows the swap of the holds
    };
    const Case cases[] = {
        {NoteFamily::Dotted,
         {{"Hold2", "5.86"},
          {"Release4", "257.82"},
          {"PreDelay_Half", "93.75"},
          {"Sala_Reverb_1", "102.03"},
          {"Rarly_DLY_1", "5.86"}}},
        {NoteFamily::Triplet,
         {{"Hold2", "1.31"},
          {"Release4", "57.3"},
          {"PreDelayFast1", "5.21"},
          {"VeryLongReverb_1", "2664.07"},
          {"Rarly_DLY_6", "41.67"}}},
        {NoteFamily::Normal,
         {{"Ataque4", "62.5"},
          {"Release4", "171.88"},
          {"PreDelayVeryFast", "7.82"},
          {"Negra_Reverb_1", "492.18"},
          {"Rarly_DLY_2", "7.82"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.family));
        // Each choice also resets the mode to Very Fast and the three rows' colour.
        ostrik::selectImageRadio(w->preDelayBoxes(), 4);
        w->Sala_Reverb_1()->setTextColour(ostrik::rgb(0xFF6D00));
        ASSERT_EQ(chooseFamily(c.family), "");
        expectFamilyShown(c.family);
        expectShown(w, c.shown);
        for (const ostrik::Label *row :
             {w->Corchea_Reverb_1(), w->Sala_Reverb_1(), w->Sala_Reverb_2()})
            EXPECT_EQ(row->textColour().value(), 0x0124B5u) << qPrintable(row->objectName());
    }
    EXPECT_EQ(shownTexts(w->noteLabels(NoteFamily::Dotted))[0], "3000") << "the table is kept";
}

// "Calculate" writes numbers into every reverb row: the three rows that a mode may
// leave without one take the blue of a new mode choice, the others keep theirs.
TEST_F(TempoCalculator, CalculateGivesTheRowsThatMayLackANumberTheBlueOfANewMode)
{
    w->Sala_Reverb_1()->setTextColour(ostrik::rgb(0xFF6D00));
    calculate("120");
    EXPECT_EQ(w->Sala_Reverb_1()->text(), "54.68");
    for (ostrik::Label *row : {w->Corchea_Reverb_1(), w->Sala_Reverb_1(), w->Sala_Reverb_2()})
        EXPECT_EQ(row->textColour().value(), 0x0124B5u) << qPrintable(row->objectName());
    EXPECT_EQ(w->Negra_Reverb_1()->textColour().value(), 0x021EAAu);
}

TEST_F(TempoCalculator, AFamilyButtonRefusesAnEmptyTempoAndChangesNothingElse)
{
    calculate("120");
    ASSERT_EQ(chooseFamily(NoteFamily::Dotted), "");
    const Sections before = sectionsOf(w);

    for (const char *tempo : {"", "0", "abc", "000"}) {
        SCOPED_TRACE(tempo);
        type(tempo);
        const Report r = reportOf([this] { press(NoteFamily::Triplet); });
        EXPECT_EQ(r.message, "Hello, the TEMPO field is empty. You need to enter the tempo in "
                             "BPM and click on Calculate.");
        expectField(r, "BPM", "");
        EXPECT_EQ(w->BTNTRIPLET()->backdrop(), BTNTRIPLETSOFT());
        expectFamilyShown(NoteFamily::Dotted);
        const Sections after = sectionsOf(w);
        EXPECT_EQ(after.compressor, before.compressor);
        EXPECT_EQ(after.reverb, before.reverb);
    }

    // The refused button of the family shown keeps its flag: hovering shows it selected.
    type("");
    chooseFamily(NoteFamily::Dotted);
    EXPECT_EQ(w->BTNDOTTED()->backdrop(), BTNDottedSOFT());
    QTest::mouseMove(w->BTNDOTTED(), QPoint(20, 10));
    EXPECT_TRUE(waitUntil([this] { return w->BTNDOTTED()->backdrop() == BTNDottedPRESS(); }));
}

// No range check: any tempo that does not read 0 lets a family through, and before any
// "Calculate" the sections are filled from the table's "0"s.
TEST_F(TempoCalculator, AFamilyChosenBeforeCalculateCopiesTheLaidOutZeros)
{
    type("5");
    ASSERT_EQ(chooseFamily(NoteFamily::Dotted), "");
    expectFamilyShown(NoteFamily::Dotted);
    expectSections(w, {QStringList(ostrik::core::kCompressorLabelCount, "0"),
                       QStringList(ostrik::core::kPreDelayModeCount, "0"),
                       {"0", "0", "0", "0", "0", "0", "20", "0"},
                       QStringList(ostrik::core::kEarlyReflectionCount, "0")});
    ASSERT_EQ(chooseFamily(NoteFamily::Normal), "");
    EXPECT_EQ(w->Sala_Reverb_1()->text(), "0");
}

// --- Hover pictures ----------------------------------------------------------------------

TEST_F(TempoCalculator, FamilyButtonsHoverWithTheirPicturesAndKeepTheSelectedOne)
{
    // Each hover moves the pointer in from an empty corner of the window, so that every
    // one brings an event; Qt delivers the events as it gets to them.
    auto hover = [this](ostrik::Canvas *b, const ostrik::Picture *expected) {
        QTest::mouseMove(w, QPoint(5, 5));
        QTest::mouseMove(b, QPoint(30, 15));
        return waitUntil([&] { return b->backdrop() == expected; });
    };
    auto leave = [this](ostrik::Canvas *b, const ostrik::Picture *expected) {
        QTest::mouseMove(w, QPoint(5, 5));
        return waitUntil([&] { return b->backdrop() == expected; });
    };

    // Nothing selected yet: hover and rest pictures, pointing hand and arrow.
    EXPECT_TRUE(hover(w->BTNNORMAL(), BTN_NORMAL_MOVE()));
    EXPECT_EQ(w->BTNNORMAL()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(leave(w->BTNNORMAL(), BTN_NORMAL_SOFT()));
    EXPECT_EQ(w->BTNNORMAL()->cursor().shape(), Qt::ArrowCursor);

    calculate("120");
    EXPECT_TRUE(hover(w->BTNDOTTED(), BTNDottedMOVE()));
    EXPECT_TRUE(leave(w->BTNDOTTED(), BTNDottedSOFT()));
    // The selected button keeps its picture: hover over it, then over another button,
    // so that the events have surely come before the picture is looked at.
    QTest::mouseMove(w->BTNNORMAL(), QPoint(30, 15));
    EXPECT_TRUE(hover(w->BTNTRIPLET(), BTNTRIPLETMOVE()));
    EXPECT_EQ(w->BTNNORMAL()->backdrop(), BTN_NORMAL_PRESS());

    // A flag counts as selected when it reads above 0, whatever its number.
    for (const char *flag : {"0.5", "2"}) {
        w->MousemoveDTXT()->setText(flag);
        EXPECT_TRUE(hover(w->BTNDOTTED(), BTNDottedPRESS())) << flag;
        EXPECT_TRUE(leave(w->BTNDOTTED(), BTNDottedPRESS())) << flag;
    }
    for (const char *flag : {"-1", "", "x"}) {
        w->MousemoveDTXT()->setText(flag);
        EXPECT_TRUE(hover(w->BTNDOTTED(), BTNDottedMOVE())) << flag;
        EXPECT_TRUE(leave(w->BTNDOTTED(), BTNDottedSOFT())) << flag;
    }

    // A release over a button and a move over the page panel change nothing: looked at
    // once a later hover over another button has shown, so after those events have come.
    w->MousemoveDTXT()->setText("0");
    QTest::mouseRelease(w->BTNDOTTED(), Qt::LeftButton);
    QTest::mouseMove(w->PanelNotas(), QPoint(5, 5));
    EXPECT_TRUE(hover(w->BTNTRIPLET(), BTNTRIPLETMOVE()));
    EXPECT_EQ(w->BTNDOTTED()->backdrop(), BTNDottedSOFT());
    EXPECT_EQ(w->BTNNORMAL()->backdrop(), BTN_NORMAL_PRESS());
}

// --- The parked family buttons -----------------------------------------------------------

TEST_F(TempoCalculator, ParkedFamilyButtonsSwitchThePageMarkerAndCompressorOnly)
{
    w->BTN_Dotted()->click();
    EXPECT_EQ(w->PanelNotas()->selectedPanelIndex(), 0) << "disabled before Calculate";

    calculate("120");
    const Sections straight = sectionsOf(w);

    for (int press = 0; press < 2; ++press) {
        w->BTN_Dotted()->click();
        EXPECT_EQ(w->PanelNotas()->selectedPanelIndex(), 1);
        EXPECT_EQ(markers(), (std::array{false, true, false}));
        expectShown(w, {{"Ataque4", "93.75"}, {"Release4", "257.82"}, {"Hold2", "5.86"}});
        EXPECT_EQ(w->BTNNORMAL()->backdrop(), BTN_NORMAL_SOFT());
        EXPECT_EQ(flags(), QStringList({"0", "0", "0"}));
        EXPECT_EQ(VariablesGlobales.ReverbFiguras, ostrik::core::Currency::fromInt(1));
        const Sections now = sectionsOf(w);
        EXPECT_EQ(now.preDelays, straight.preDelays);
        EXPECT_EQ(now.reverb, straight.reverb);
        EXPECT_EQ(now.earlyReflections, straight.earlyReflections);
    }

    calculate("120");
    w->BTN_Tresillos()->click();
    EXPECT_EQ(w->PanelNotas()->selectedPanelIndex(), 2);
    EXPECT_EQ(markers(), (std::array{false, false, true}));
    EXPECT_EQ(w->Release4()->text(), "57.3");
    EXPECT_EQ(w->BTNNORMAL()->backdrop(), BTN_NORMAL_PRESS());
    EXPECT_EQ(flags(), QStringList({"1", "0", "0"}));

    w->BTN_Normal()->click();
    EXPECT_EQ(w->PanelNotas()->selectedPanelIndex(), 0);
    EXPECT_EQ(markers(), (std::array{true, false, false}));
    EXPECT_EQ(shownTexts(w->compressorLabels()), straight.compressor);
}

} // namespace
