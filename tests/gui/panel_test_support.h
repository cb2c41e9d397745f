#pragma once

// Driving the frequency and harmonics panels as a user does, and reading back what
// they show.

#include "gui_test_support.h"
#include "platform/controls.h"
#include "platform/pictures.h"
#include "widgets/image_radio_group.h"

#include <QApplication>
#include <QCursor>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

// Presses a control of a panel with the left button, as a click does.
inline void press(QWidget *control)
{
    ASSERT_NE(control, nullptr);
    QTest::mouseClick(control, Qt::LeftButton);
}

// Presses the named controls of a host in turn.
inline void pressAll(const ostrik::ControlHost *host, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        SCOPED_TRACE(name);
        press(controlNamed(host, QString::fromUtf8(name)));
    }
}

// The pointer over each named control of a host shows the pointing hand.
inline void expectPointingHandOver(const ostrik::ControlHost *host,
                                   std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        QWidget *box = controlNamed(host, name);
        moveOver(box);
        EXPECT_EQ(box->cursor().shape(), Qt::PointingHandCursor) << name;
    }
}

inline bool showsOn(const ostrik::Canvas *box)
{
    return box->backdrop() == ostrik::Pictures::CheckON();
}

// The names of the boxes of a host that show CheckON, in creation order.
inline std::vector<std::string> boxesShowingOn(const ostrik::ControlHost *host)
{
    std::vector<std::string> on;
    for (QWidget *control : host->controls())
        if (auto *box = qobject_cast<ostrik::Canvas *>(control); box && showsOn(box))
            on.push_back(box->objectName().toStdString());
    return on;
}

// Whether every box of a host shows CheckOFF: a panel as built.
inline bool allBoxesOff(const ostrik::ControlHost *host)
{
    for (QWidget *control : host->controls())
        if (auto *box = qobject_cast<ostrik::Canvas *>(control);
            box && box->width() == 16 && box->backdrop() != ostrik::Pictures::CheckOFF())
            return false;
    return true;
}

inline std::string shownText(const ostrik::Label *label)
{
    return label->text().toStdString();
}

// Presses every box of a choice panel in turn: each press must move the CheckON
// picture to the pressed box of its own group and leave the other groups' pictures
// as they were.
template<class Panel>
void expectEachPressChoosesInItsOwnGroupOnly(Panel &panel)
{
    const auto notes = panel.noteBoxes();
    const auto octaves = panel.octaveBoxes();
    const auto numberings = panel.numberingBoxes();
    struct Group
    {
        const char *name;
        std::span<ostrik::Canvas *const> boxes;
    };
    const Group groups[] = {{"notes", notes}, {"octaves", octaves}, {"numberings", numberings}};
    for (const Group &group : groups) {
        for (std::size_t i = 0; i < group.boxes.size(); ++i) {
            SCOPED_TRACE(testing::Message() << group.name << " " << i);
            std::vector<int> before;
            for (const Group &g : groups)
                before.push_back(ostrik::selectedImageRadio(g.boxes));
            press(group.boxes[i]);
            EXPECT_EQ(boxesShowingOn(&panel).size(), 3u);
            for (std::size_t g = 0; g < std::size(groups); ++g) {
                const int expected = &groups[g] == &group ? int(i) : before[g];
                EXPECT_EQ(ostrik::selectedImageRadio(groups[g].boxes), expected) << groups[g].name;
            }
        }
    }
}
