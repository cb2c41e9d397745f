// The main window's value labels: a press copies the label's number, the pointer
// over a label brings the tooltip 20 pixels below it, the pointing hand and green,
// and leaving sets the arrow and the rest colour, each label in its own variant.

#include "fresh_principal.h"
#include "gui_test_support.h"
#include "main_window/principal_layout.h"

#include <QClipboard>
#include <QCursor>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using ostrik::ValueLabelVariant;

struct ValueLabel
{
    ostrik::Label *label;
    ValueLabelVariant variant;
};

std::vector<ValueLabel> valueLabels(const Principal *w)
{
    std::vector<ValueLabel> labels;
    for (QWidget *control : w->controls()) {
        const ostrik::ControlRow *row = w->rowOf(control);
        if (row->handler.family == int(PrincipalHandler::ValueLabel))
            labels.push_back({static_cast<ostrik::Label *>(control),
                              static_cast<ValueLabelVariant>(row->handler.arg)});
    }
    return labels;
}

// Moves the pointer onto an empty corner of the window, off every control. A move
// into a control from there brings the control its enter event.
void moveAway(Principal *w)
{
    QTest::mouseMove(w, QPoint(5, 5));
}

// Where a tooltip window stood when it was hidden.
class PlaceWhenHidden : public QObject
{
public:
    explicit PlaceWhenHidden(QWidget *tip) { tip->installEventFilter(this); }
    std::optional<QPoint> place;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            place = static_cast<QWidget *>(watched)->pos();
        return false;
    }
};

// The page a label stands on is shown, as the user would have to show it.
void bringIntoView(Principal *w, QWidget *label)
{
    for (QWidget *p = label; p && p != w; p = p->parentWidget()) {
        if (auto *pages = qobject_cast<ostrik::PagePanel *>(p->parentWidget()))
            pages->setSelectedPanelIndex(pages->indexOf(p));
    }
    for (int page = 0; page < w->COMPTAB()->pageCount(); ++page)
        if (w->COMPTAB()->page(page)->isAncestorOf(label))
            w->COMPTAB()->selectPage(page);
}

class ValueLabels : public ::testing::Test
{
protected:
    void calculate(const QString &tempo)
    {
        w->YourTEMPO()->setText(tempo);
        QTest::mouseClick(w->Calcular(), Qt::LeftButton);
    }

    Principal *w = freshPrincipal();
};

TEST_F(ValueLabels, EveryOneCopiesItsNumberOnAPress)
{
    // At 64 BPM the 1/16 note and the release sum carry three decimals.
    calculate("64");
    const std::vector<ValueLabel> labels = valueLabels(w);
    ASSERT_FALSE(labels.empty());
    for (const ValueLabel &v : labels) {
        SCOPED_TRACE(v.label->objectName().toStdString());
        bringIntoView(w, v.label);
        QApplication::clipboard()->setText("stale");
        QTest::mouseClick(v.label, Qt::LeftButton);
        EXPECT_EQ(clipboardText(), v.label->text().toStdString());
        EXPECT_NE(v.label->text(), "0");
    }
    EXPECT_EQ(w->Release4()->text(), "322.275");
    EXPECT_EQ(w->Armonico3()->text(), "164.82");
}

TEST_F(ValueLabels, ThePressCopiesTheNumberNotTheText)
{
    struct Case
    {
        const char *shown;
        const char *copied;
    };
    const Case cases[] = {
        {"NO DATA!", "0"},
        {"0", "0"},
        {"", "0"},
        {"322.27549", "322.2755"},
        {"500.00", "500"},
        {"12a", "12"},
        {"-3.5", "-3.5"},
        {"nan", "0"},
        {"inf", "0"},
        {"1e400", "0"},
        {"263.165", "263.165"},
    };
    for (ostrik::Label *label : {w->Sala_Reverb_1(), w->Negra_MS_(), w->Armonico2()}) {
        bringIntoView(w, label);
        for (const Case &c : cases) {
            SCOPED_TRACE(label->objectName().toStdString() + " showing " + c.shown);
            label->setText(c.shown);
            QTest::mouseClick(label, Qt::LeftButton);
            EXPECT_EQ(clipboardText(), c.copied);
            EXPECT_EQ(label->text(), c.shown) << "the label itself is not changed";
        }
    }
}

// The pointer is moved as the user moves it; Qt delivers the enter, move and leave
// events that follow as it gets to them, so each check waits for its event.
TEST_F(ValueLabels, HoverTurnsEveryLabelGreenUnderAHandAndLeavingRestsIt)
{
    for (const ValueLabel &v : valueLabels(w)) {
        SCOPED_TRACE(v.label->objectName().toStdString());
        bringIntoView(w, v.label);
        moveAway(w);
        QTest::mouseMove(v.label, QPoint(10, 5));
        ASSERT_TRUE(waitUntil([&] { return v.label->textColour() == ostrik::rgb(0x009900); }));
        EXPECT_EQ(v.label->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), "Click to copy!");

        moveAway(w);
        const ostrik::Colour rest = v.variant == ValueLabelVariant::FirstHarmonic
                                        ? ostrik::rgb(0xFF9200)
                                        : ostrik::rgb(0x000099);
        ASSERT_TRUE(waitUntil([&] { return v.label->textColour() == rest; }));
        EXPECT_EQ(v.label->cursor().shape(), Qt::ArrowCursor);
    }
}

// The tooltip stands 20 pixels below the pointer: where it entered the label, or at
// every move for the labels that show it on move; leaving the label hides it.
TEST_F(ValueLabels, TheTooltipStandsTwentyPixelsBelowThePointerInEachVariant)
{
    for (ostrik::Label *label : {w->Ataque1(), w->Negra_MS_(), w->Negra_MS_D(), w->Armonico2(),
                                 w->Armonico1(), w->Sala_Reverb_2()}) {
        SCOPED_TRACE(label->objectName().toStdString());
        const bool follows = static_cast<ValueLabelVariant>(w->rowOf(label)->handler.arg)
                             == ValueLabelVariant::TooltipOnMove;
        bringIntoView(w, label);
        moveAway(w);
        QTest::mouseMove(label, QPoint(10, 5));
        ASSERT_TRUE(waitUntil([&] { return label->textColour() == ostrik::rgb(0x009900); }));
        ASSERT_TRUE(waitUntil([] { return shownTip() != nullptr; })) << "no tooltip";
        const QPoint entered = QCursor::pos();
        EXPECT_EQ(shownTip()->pos(), entered + QPoint(0, 20));

        QTest::mouseMove(label, QPoint(40, 12));
        const QPoint moved = QCursor::pos();
        ASSERT_NE(moved, entered);
        if (follows) {
            EXPECT_TRUE(waitUntil([&] {
                return shownTip() && shownTip()->pos() == moved + QPoint(0, 20);
            })) << "the tooltip did not follow the pointer";
        } else {
            // Leaving the label hides the tooltip after the move has come; it stood still if
            // it hides where it showed.
            ASSERT_NE(shownTip(), nullptr);
            PlaceWhenHidden tip(shownTip());
            moveAway(w);
            ASSERT_TRUE(waitUntil([&] { return tip.place.has_value(); })) << "the tooltip stayed";
            EXPECT_EQ(*tip.place, entered + QPoint(0, 20)) << "the tooltip moved";
        }

        moveAway(w);
        EXPECT_TRUE(waitUntil([] { return !QToolTip::isVisible(); })) << "the tooltip stayed";
    }
}

TEST_F(ValueLabels, HarmonicLabelsShowTheCopyCursorWhilePressed)
{
    bringIntoView(w, w->Armonico1());
    for (ostrik::Label *label : w->harmonicLabels()) {
        SCOPED_TRACE(label->objectName().toStdString());
        QTest::mousePress(label, Qt::LeftButton);
        EXPECT_EQ(label->cursor().shape(), Qt::DragCopyCursor);
        QTest::mouseRelease(label, Qt::LeftButton);
        // Only the first harmonic has a release handler, which restores the arrow.
        EXPECT_EQ(label->cursor().shape(),
                  label == w->Armonico1() ? Qt::ArrowCursor : Qt::DragCopyCursor);
    }

    QTest::mouseClick(w->Ataque1(), Qt::LeftButton);
    EXPECT_NE(w->Ataque1()->cursor().shape(), Qt::DragCopyCursor);
}

// The logo's tooltip goes through the same service: 20 pixels below the pointer.
TEST_F(ValueLabels, TheLogosTooltipStandsTwentyPixelsBelowThePointer)
{
    moveAway(w);
    QTest::mouseMove(w->Logo(), QPoint(30, 30));
    ASSERT_TRUE(waitUntil([] { return shownTip() != nullptr; }));
    EXPECT_EQ(QToolTip::text(), "Go...!!");
    EXPECT_EQ(shownTip()->pos(), QCursor::pos() + QPoint(0, 20));
    EXPECT_EQ(QCursor::pos(), w->Logo()->mapToGlobal(QPoint(30, 30)));
}

// However soon the pointer comes onto a value label or the logo after leaving one,
// straight from label to label, through the gap between two or back onto the logo,
// the tooltip shows there and stays; leaving hides it at once. The pointer moves up
// the column, so that it never lands on the tip below it.
TEST_F(ValueLabels, TheTooltipShowsOnEveryEntryHoweverSoonAfterTheLastLeave)
{
    bringIntoView(w, w->Redonda_Reverb_1());
    struct Case
    {
        const char *name;
        QWidget *from;
        std::optional<QPoint> via; // in the window; none: straight onto the next
        QWidget *to;
        QString text;
    };
    const Case cases[] = {
        {"label to label", w->Blanca_Reverb_1(), std::nullopt, w->Redonda_Reverb_1(),
         "Click to copy!"},
        {"through the gap", w->Negra_Reverb_1(), w->Negra_Reverb_1()->mapTo(w, QPoint(50, -6)),
         w->Blanca_Reverb_1(), "Click to copy!"},
        {"off the logo and back", w->Logo(), QPoint(5, 5), w->Logo(), "Go...!!"},
    };
    const auto leftAndHidden = [](QWidget *control) {
        EXPECT_TRUE(waitUntil([control] { return !control->underMouse(); }));
        EXPECT_FALSE(QToolTip::isVisible()) << "the tooltip stayed after the pointer left";
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        moveAway(w);
        QTest::mouseMove(c.from, QPoint(30, 10));
        ASSERT_TRUE(waitUntil([&] { return QToolTip::isVisible() && QToolTip::text() == c.text; }));
        if (c.via) {
            QTest::mouseMove(w, *c.via);
            leftAndHidden(c.from);
        }

        QTest::mouseMove(c.to, QPoint(30, 10));
        const QPoint below = QCursor::pos() + QPoint(0, 20);
        ASSERT_TRUE(waitUntil([&] { return shownTip() && shownTip()->pos() == below; }))
            << "no tooltip where the pointer entered";
        // Whatever the leave started in the platform's tooltip has run out by now.
        ASSERT_TRUE(waitPastTimersOf(400));
        EXPECT_TRUE(shownTip() && shownTip()->pos() == below) << "the tooltip went away";
        EXPECT_EQ(QToolTip::text(), c.text);

        moveAway(w);
        leftAndHidden(c.to);
    }
}

} // namespace
