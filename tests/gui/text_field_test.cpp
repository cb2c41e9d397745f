// The typing limit of a text field, tried as a user would: key after key, pastes in
// a row, a paste over a selection. Every edit that would make the text longer than
// the limit is refused whole, however often it is tried.

#include "gui_test_support.h"
#include "platform/controls.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using ostrik::TextField;

class LimitedField : public ::testing::Test
{
protected:
    LimitedField()
    {
        field.setMaxTyped(3);
        field.show();
        field.setFocus();
    }

    void paste(const QString &text)
    {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    }

    TextField field;
};

TEST_F(LimitedField, KeysPastTheLimitAreRefusedEveryTime)
{
    QTest::keyClicks(&field, "12345");
    EXPECT_EQ(field.text(), "123");
    QTest::keyClicks(&field, "67890");
    EXPECT_EQ(field.text(), "123");

    // After deleting, one character fits again, and only one.
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClicks(&field, "4567");
    EXPECT_EQ(field.text(), "124");
}

TEST_F(LimitedField, LongPastesAreRefusedWholeEveryTime)
{
    const QString long5000(5000, u'7');
    paste(long5000);
    EXPECT_EQ(field.text(), "");
    paste(long5000);
    EXPECT_EQ(field.text(), "");
    field.paste(); // the same through the context menu's action
    EXPECT_EQ(field.text(), "");

    paste("12");
    EXPECT_EQ(field.text(), "12");
    paste("34"); // one of the two would fit: the paste is not cut
    EXPECT_EQ(field.text(), "12");
    paste("3");
    EXPECT_EQ(field.text(), "123");
}

TEST_F(LimitedField, APasteReplacesASelectionWhenTheResultFits)
{
    QTest::keyClicks(&field, "120");
    field.setSelection(2, 1); // the "0"
    paste("99");
    EXPECT_EQ(field.text(), "120");
    EXPECT_EQ(field.selectedText(), "0") << "a refused paste leaves the selection";
    paste("5");
    EXPECT_EQ(field.text(), "125");

    field.selectAll();
    paste("4567");
    EXPECT_EQ(field.text(), "125");
    paste("97");
    EXPECT_EQ(field.text(), "97");
}

TEST_F(LimitedField, ProgramTextIsShownWholeAndMayBeShortened)
{
    field.setText("ERROR!");
    EXPECT_EQ(field.text(), "ERROR!");
    QTest::keyClick(&field, Qt::Key_End);
    QTest::keyClicks(&field, "x");
    EXPECT_EQ(field.text(), "ERROR!");
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), "ERROR");
    field.selectAll();
    QTest::keyClicks(&field, "9");
    EXPECT_EQ(field.text(), "9");
    QTest::keyClicks(&field, "876");
    EXPECT_EQ(field.text(), "987");
}

TEST(TextField, WithoutALimitEverythingGoesIn)
{
    TextField field;
    field.show();
    QTest::keyClicks(&field, "1234567890");
    EXPECT_EQ(field.text(), "1234567890");
}

} // namespace
