#pragma once

#include "fresh_principal.h"
#include "gui_test_support.h"

#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// What the tests of the main window's calculators share: the texts of a group of
// labels, and the steps a user takes with the tempo field and the family buttons.

template<std::size_t N>
QStringList shownTexts(const std::array<ostrik::Label *, N> &labels)
{
    QStringList texts;
    for (const ostrik::Label *label : labels)
        texts << label->text();
    return texts;
}

template<std::size_t N>
QStringList qtTexts(const std::array<std::string, N> &texts)
{
    QStringList list;
    for (const std::string &text : texts)
        list << QString::fromStdString(text);
    return list;
}

// A label of the window, by its name, and the text it shows. A few of them, each a text
// that shows once in its column or section, prove that the window writes each column and
// section to its own labels; the core's tests hold the full tables of values.
struct Shown
{
    const char *label;
    const char *text;
};

inline void expectShown(const Principal *w, const std::vector<Shown> &shown)
{
    for (const Shown &s : shown) {
        const auto *label = qobject_cast<const ostrik::Label *>(controlNamed(w, s.label));
        ASSERT_NE(label, nullptr) << s.label;
        EXPECT_EQ(label->text(), s.text) << s.label;
    }
}

// A test on a freshly opened main window.
class CalculatorTest : public ::testing::Test
{
protected:
    using NoteFamily = ostrik::core::NoteFamily;

    void type(const QString &tempo)
    {
        ostrik::TextField *field = w->YourTEMPO();
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, tempo);
    }

    // Types a tempo and presses "Calculate"; the message it showed, if any.
    QString calculate(const QString &tempo)
    {
        type(tempo);
        return messageFrom([this] { pressCalculate(); });
    }

    void pressCalculate() { QTest::mouseClick(w->Calcular(), Qt::LeftButton); }

    ostrik::Canvas *button(NoteFamily family) const
    {
        switch (family) {
        case NoteFamily::Normal:
            return w->BTNNORMAL();
        case NoteFamily::Dotted:
            return w->BTNDOTTED();
        case NoteFamily::Triplet:
            break;
        }
        return w->BTNTRIPLET();
    }

    void press(NoteFamily family) { QTest::mouseClick(button(family), Qt::LeftButton); }

    // Presses a family's picture button; the message it showed, if any.
    QString chooseFamily(NoteFamily family)
    {
        return messageFrom([&] { press(family); });
    }

    Principal *w = freshPrincipal();
};
