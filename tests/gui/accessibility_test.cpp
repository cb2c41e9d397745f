// What a screen reader finds in the main window at 120 BPM: each value named by its
// caption, family and number, in the order of its column, with a Copy action that copies
// what a click copies; boxes and family pictures as radio buttons that show the choice
// seen on the screen, every control a person acts on named; the parked controls nowhere.

#include "calculator_test.h"
#include "panels/frequencies.h"

#include <QAccessible>
#include <QClipboard>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QObject *object)
{
    return accessible(object)->text(QAccessible::Name);
}

QStringList childNames(QObject *parent)
{
    QAccessibleInterface *iface = accessible(parent);
    QStringList names;
    for (int i = 0; i < iface->childCount(); ++i)
        names << iface->child(i)->text(QAccessible::Name);
    return names;
}

// Every interface a reader reaches from `root`, depth first.
void reach(QAccessibleInterface *iface, std::vector<QAccessibleInterface *> &found)
{
    found.push_back(iface);
    for (int i = 0; i < iface->childCount(); ++i)
        reach(iface->child(i), found);
}

void act(QObject *control, const QString &action)
{
    accessible(control)->actionInterface()->doAction(action);
}

bool checked(QObject *control)
{
    return accessible(control)->state().checked;
}

class Accessibility : public CalculatorTest
{
protected:
    void SetUp() override { ASSERT_TRUE(calculate(QStringLiteral("120")).isEmpty()); }
};

TEST_F(Accessibility, ValuesAreHeardWithTheirCaptionsColumnByColumn)
{
    EXPECT_EQ(
        childNames(w->PanelNotas()->widget(0)),
        QStringList({"1/1 Whole, 2000 ms", "1/2 Half, 1000 ms", "1/4 Quarter, 500 ms",
                     "1/8 Eighth, 250 ms", "1/256 256th, 7.82 ms", "1/16, 125 ms", "1/32, 62.5 ms",
                     "1/64, 31.25 ms", "1/128, 15.63 ms", "1/512, 3.91 ms"}));
    const QStringList reverb = childNames(w->FondoReverb_A());
    EXPECT_EQ(
        reverb.mid(0, 14),
        QStringList({"Reverb decay 1/1 Whole, 1992.18 ms", "Reverb decay 1/2 Half, 992.18 ms",
                     "Reverb decay 1/4 Quarter, 492.18 ms", "Reverb decay 1/8 Eighth, 242.18 ms",
                     "Reverb decay 4 \u00d7 1/1 Very long, 7992.18 ms",
                     "Reverb decay 2 \u00d7 1/1 Long, 3992.18 ms", "Reverb decay Room 2, 117.18 ms",
                     "Reverb decay Room 1, 54.68 ms", "Pre-Delay Very Fast, 7.82 ms", "Very Fast",
                     "Pre-Delay Fast I, 15.63 ms", "Fast I", "Pre-Delay Fast II, 31.25 ms",
                     "Fast II"}));
    EXPECT_EQ(reverb.mid(14, 6),
              QStringList({"Half", "Pre-Delay Half, 62.5 ms", "Slow", "Pre-Delay Slow, 125 ms",
                           "Very Slow", "Pre-Delay Very Slow, 250 ms"}));
    ASSERT_EQ(reverb.size(), 26);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(
            reverb[20 + i].startsWith(QStringLiteral("Early reflections DL%1, ").arg(i + 1)))
            << reverb[20 + i].toStdString();
    EXPECT_EQ(childNames(w->COMPTAB()->page(0)).mid(0, 2),
              QStringList({"Attack 1/256, 7.82 ms", "Attack 1/128, 15.63 ms"}));
    EXPECT_TRUE(nameOf(w->Release4()).startsWith(QStringLiteral("Release Long, ")));
    EXPECT_EQ(nameOf(w->Hold1()), QStringLiteral("Hold 1, ") + w->Hold1()->text() + " ms");
    EXPECT_EQ(nameOf(w->Armonico1()), "Harmonics 1st, " + w->Armonico1()->text() + " Hz");
}

// Readers are told of each new name over the accessibility bus, which the end-to-end
// test listens to; here there is none.
TEST_F(Accessibility, NamesFollowEveryRecalculation)
{
    const QString straight = nameOf(w->Ataque1());
    press(NoteFamily::Dotted);
    EXPECT_EQ(nameOf(w->Ataque1()), "Attack 1/256, 11.72 ms");
    EXPECT_NE(nameOf(w->Ataque1()), straight);

    act(w->Check_VerySlow(), QAccessibleActionInterface::pressAction());
    EXPECT_EQ(nameOf(w->Sala_Reverb_1()), "Reverb decay Room 1, NO DATA!");
}

TEST_F(Accessibility, ACopyActionCopiesWhatAClickCopies)
{
    act(w->Check_VerySlow(), QAccessibleActionInterface::pressAction());
    const auto *frequencies = qobject_cast<Frequencies *>(w->Frequencies1());
    ASSERT_NE(frequencies, nullptr);
    for (ostrik::Label *label : {w->Negra_MS_T(), w->Release4(), w->Sala_Reverb_1(), w->Armonico1(),
                                 frequencies->FRECUENCIA_NOTA()}) {
        SCOPED_TRACE(label->objectName().toStdString());
        QAccessibleInterface *value = accessible(label);
        EXPECT_EQ(value->role(), QAccessible::StaticText);
        EXPECT_EQ(value->text(QAccessible::Description), "Click to copy!");
        ASSERT_EQ(value->actionInterface()->actionNames(), QStringList{"Copy"});

        QApplication::clipboard()->clear();
        value->actionInterface()->doAction(QStringLiteral("Copy"));
        const std::string copied = clipboardText();
        QApplication::clipboard()->clear();
        QTest::mouseClick(label, Qt::LeftButton);
        EXPECT_FALSE(copied.empty());
        EXPECT_EQ(copied, clipboardText());
    }
}

TEST_F(Accessibility, BoxesAreRadioButtonsThatShowTheChoice)
{
    const std::array modes{w->CheckVeryFast(), w->CheckVeryFast2(), w->CheckVeryFast3(),
                           w->Check_Half(),    w->Check_Slow(),     w->Check_VerySlow()};
    const QStringList names{"Very Fast", "Fast I", "Fast II", "Half", "Slow", "Very Slow"};
    for (std::size_t i = 0; i < modes.size(); ++i) {
        EXPECT_EQ(accessible(modes[i])->role(), QAccessible::RadioButton);
        EXPECT_EQ(nameOf(modes[i]), names[int(i)]);
        EXPECT_EQ(checked(modes[i]), i == 0) << i;
    }
    act(w->Check_Slow(), QAccessibleActionInterface::pressAction());
    for (std::size_t i = 0; i < modes.size(); ++i)
        EXPECT_EQ(checked(modes[i]), i == 4) << i;

    auto *frequencies = qobject_cast<Frequencies *>(w->Frequencies1());
    ASSERT_NE(frequencies, nullptr);
    EXPECT_EQ(nameOf(frequencies->Check_NOTA_AS()), "A\u266f / B\u266d");
    EXPECT_EQ(nameOf(frequencies->Check_Octave_4()), "Octave 4");
    EXPECT_EQ(nameOf(frequencies->Radio_Sistema_2()), "A4 = 440");
    EXPECT_TRUE(checked(frequencies->Check_NOTA_A()));
    EXPECT_TRUE(checked(frequencies->Check_Octave_0()));
    EXPECT_TRUE(checked(frequencies->Radio_Sistema_1()));
    const QString before = nameOf(frequencies->FRECUENCIA_NOTA());
    act(frequencies->Check_Octave_4(), QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(checked(frequencies->Check_Octave_4()));
    EXPECT_FALSE(checked(frequencies->Check_Octave_0()));
    EXPECT_NE(nameOf(frequencies->FRECUENCIA_NOTA()), before);
    EXPECT_TRUE(nameOf(frequencies->FRECUENCIA_NOTA()).startsWith("Frequency, "));
}

// The names of the family buttons that read as checked, in reading order.
QStringList checkedFamilies(Principal *w)
{
    QStringList on;
    for (QObject *button : {w->BTNNORMAL(), w->BTNDOTTED(), w->BTNTRIPLET()})
        if (checked(button))
            on << nameOf(button);
    return on;
}

// A reader hears the family that the page and the marker show. Each change is told to a
// listening reader over the accessibility bus, which the end-to-end test listens to; the
// offscreen platform here has no bridge that listens.
TEST_F(Accessibility, FamilyButtonsAreRadioButtonsOnForTheFamilyShown)
{
    EXPECT_EQ(childNames(w->AAFondoTABNORMALES()), QStringList({"Normal", "Dotted", "Triplet"}));
    for (QObject *button : {w->BTNNORMAL(), w->BTNDOTTED(), w->BTNTRIPLET()}) {
        EXPECT_EQ(accessible(button)->role(), QAccessible::RadioButton);
        EXPECT_TRUE(accessible(button)->state().checkable);
    }
    const QString press = QAccessibleActionInterface::pressAction();
    const QString refused = QStringLiteral("Hello, the TEMPO field is empty. You need to enter "
                                           "the tempo in BPM and click on Calculate.");
    // Each step, and the family whose page and marker show after it.
    const std::vector<std::pair<NoteFamily, std::function<void()>>> steps{
        {NoteFamily::Dotted, [&] { act(w->BTNDOTTED(), press); }},
        {NoteFamily::Normal, [&] { EXPECT_TRUE(calculate(QStringLiteral("97")).isEmpty()); }},
        // No family button shows its chosen picture: the page and the marker show the family.
        {NoteFamily::Dotted,
         [&] {
             w->BTN_Dotted()->click();
             EXPECT_EQ(w->BTNNORMAL()->pictureId(), ostrik::PictureId::BTN_NORMAL_SOFT);
             EXPECT_EQ(w->BTNDOTTED()->pictureId(), ostrik::PictureId::BTNDottedSOFT);
         }},
        {NoteFamily::Triplet, [&] { QTest::mouseClick(w->BTNTRIPLET(), Qt::LeftButton); }},
        {NoteFamily::Normal, [&] { w->BTN_Normal()->click(); }},
        {NoteFamily::Triplet, [&] { w->BTN_Tresillos()->click(); }},
        // With the field empty a click is refused and changes nothing, though the clicked
        // button shows its rest picture.
        {NoteFamily::Triplet,
         [&] {
             type(QString());
             EXPECT_EQ(messageFrom([&] { act(w->BTNTRIPLET(), press); }), refused);
             EXPECT_EQ(messageFrom([&] { act(w->BTNNORMAL(), press); }), refused);
         }},
    };
    const std::array<ostrik::Separator *, 3> markers{w->SUB1(), w->SUB2(), w->SUB3()};
    const QStringList names{"Normal", "Dotted", "Triplet"};
    EXPECT_EQ(checkedFamilies(w), QStringList{"Normal"});
    for (const auto &[family, step] : steps) {
        step();
        const int shown = ostrik::core::indexOf(family);
        SCOPED_TRACE(names[shown].toStdString());
        EXPECT_EQ(checkedFamilies(w), QStringList{names[shown]});
        EXPECT_EQ(w->PanelNotas()->selectedPanelIndex(), shown);
        EXPECT_TRUE(markers[std::size_t(shown)]->isVisibleTo(w));
    }
}

// Before the first Calculate the straight page and its marker show.
TEST(AccessibilityAtStart, TheStraightFamilyIsOn)
{
    Principal *w = freshPrincipal();
    EXPECT_EQ(checkedFamilies(w), QStringList{"Normal"});
}

TEST_F(Accessibility, DottedAndTripletValuesSayTheirFamily)
{
    const QStringList dotted = childNames(w->PanelNotas()->widget(1));
    EXPECT_EQ(dotted, QStringList({"1/1 Whole dotted, 3000 ms", "1/2 Half dotted, 1500 ms",
                                   "1/4 Quarter dotted, 750 ms", "1/8 Eighth dotted, 375 ms",
                                   "1/256 256th dotted, 11.72 ms", "1/16 dotted, 187.5 ms",
                                   "1/32 dotted, 93.75 ms", "1/64 dotted, 46.88 ms",
                                   "1/128 dotted, 23.44 ms", "1/512 dotted, 5.86 ms"}));
    const QStringList triplet = childNames(w->PanelNotas()->widget(2));
    EXPECT_EQ(triplet.mid(2, 2),
              QStringList({"1/4 Quarter triplet, 166.67 ms", "1/8 Eighth triplet, 83.34 ms"}));
    EXPECT_EQ(triplet.mid(8), QStringList({"1/128 triplet, 5.21 ms", "1/512 triplet, 1.31 ms"}));
    ASSERT_TRUE(calculate(QStringLiteral("97")).isEmpty());
    press(NoteFamily::Dotted);
    EXPECT_EQ(nameOf(w->Negra_MS_D()), "1/4 Quarter dotted, 927.84 ms");
}

TEST_F(Accessibility, EveryControlAPersonActsOnIsNamedAndNoParkedOneIsOffered)
{
    EXPECT_EQ(nameOf(w->YourTEMPO()), "Tempo, BPM");
    EXPECT_EQ(accessible(w->YourTEMPO())->text(QAccessible::Description), "here your TEMPO");
    EXPECT_EQ(accessible(w->Logo())->role(), QAccessible::Link);
    EXPECT_FALSE(nameOf(w->Logo()).isEmpty());
    EXPECT_TRUE(accessible(w->Label24())->text(QAccessible::Description).contains("site"));

    w->COMPTAB()->selectPage(1); // the reverb page
    std::vector<QAccessibleInterface *> found;
    reach(accessible(w), found);
    const QRect window = w->rect();
    QStringList names;
    for (QAccessibleInterface *iface : found) {
        const QString name = iface->text(QAccessible::Name);
        names << name;
        const auto *widget = qobject_cast<QWidget *>(iface->object());
        if (widget && widget != w) {
            EXPECT_TRUE(QRect(widget->mapTo(w, QPoint()), widget->size()).intersects(window))
                << widget->objectName().toStdString();
        }
        const QAccessible::Role role = iface->role();
        const bool actedOn
            = role == QAccessible::Button || role == QAccessible::RadioButton
              || role == QAccessible::Link || role == QAccessible::EditableText
              || role == QAccessible::PageTab
              || (iface->actionInterface() && !iface->actionInterface()->actionNames().isEmpty()
                  && role != QAccessible::Client);
        if (actedOn) {
            EXPECT_FALSE(name.isEmpty()) << (widget ? widget->objectName().toStdString() : "");
        }
    }
    // Each family and each pre-delay mode is offered once: as its button or its box.
    for (const char *once : {"Normal", "Dotted", "Triplet", "Very Fast", "Slow"})
        EXPECT_EQ(names.count(QString::fromUtf8(once)), 1) << once;
    // Neither the parked button captioned "Button" nor a page out of sight is offered.
    EXPECT_FALSE(names.contains("Button"));
    EXPECT_FALSE(names.contains(nameOf(w->Ataque1())));
    EXPECT_FALSE(names.contains(nameOf(w->Redonda_MS_D())));
}

} // namespace
