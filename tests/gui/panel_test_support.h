#pragma once

// Driving the frequency and harmonics panels as a user does, and reading back what
// they show.

#include "core/note_types.h"
#include "core/number_text.h"
#include "gui_test_support.h"
#include "platform/controls.h"
#include "platform/pictures.h"
#include "tests/core/note_grid.h"
#include "widgets/image_radio_group.h"

#include <QApplication>
#include <QCursor>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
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

// The note boxes of both panels as a user reads them: the box (the harmonics panel's name
// ends in "_Armo"), its note and the name the harmonics panel shows for it.
struct NoteBox
{
    const char *box;
    ostrik::core::Note note;
    const char *name;
};

inline constexpr NoteBox kNoteBoxes[] = {
    {"Check_NOTA_C", ostrik::core::Note::C, "C"},
    {"Check_NOTA_CS", ostrik::core::Note::CSharp, "C+"},
    {"Check_NOTA_D", ostrik::core::Note::D, "D"},
    {"Check_NOTA_DS", ostrik::core::Note::DSharp, "D+"},
    {"Check_NOTA_E", ostrik::core::Note::E, "E"},
    {"Check_NOTA_F", ostrik::core::Note::F, "F"},
    {"Check_NOTA_FS", ostrik::core::Note::FSharp, "F+"},
    {"Check_NOTA_G", ostrik::core::Note::G, "G"},
    {"Check_NOTA_GS", ostrik::core::Note::GSharp, "G+"},
    {"Check_NOTA_A", ostrik::core::Note::A, "A"},
    {"Check_NOTA_AS", ostrik::core::Note::ASharp, "A+"},
    {"Check_NOTA_B", ostrik::core::Note::B, "B"},
};

// The equal-tempered frequency, `semitonesUp` above `note`, in octave box `box` of the
// numbering `numbering` (1 or 2: the second reaches each pitch one box higher).
inline double temperedIn(ostrik::core::Note note, int box, int numbering, int semitonesUp = 0)
{
    return ostrik::core::test::temperedFrequency(note, semitonesUp)
           * std::exp2(box - numbering + 1);
}

// A value shown in Hz reads as `tempered`: the panels' tables lie within a ten-thousandth of
// equal temperament, which the octave boxes multiply, and round up to hundredths, while the
// next semitone or octave lies a hertz or more away.
inline void expectTempered(const std::string &shown, double tempered)
{
    EXPECT_NEAR(ostrik::core::val(shown), tempered, 0.05) << shown;
}

// Presses each numbering, each octave box in it and each note box in that, by their names
// (each followed by `suffix`), and calls check(noteBox, octaveBox, numbering) after each
// note box.
template<class Check>
void pressEveryChoice(const ostrik::ControlHost *panel, int octaveBoxes, const QString &suffix,
                      Check check)
{
    for (int numbering = 1; numbering <= 2; ++numbering) {
        press(controlNamed(panel, QStringLiteral("Radio_Sistema_%1").arg(numbering) + suffix));
        for (int box = 0; box < octaveBoxes; ++box) {
            press(controlNamed(panel, QStringLiteral("Check_Octave_%1").arg(box) + suffix));
            for (const NoteBox &note : kNoteBoxes) {
                SCOPED_TRACE(testing::Message()
                             << note.box << ", box " << box << ", numbering " << numbering);
                press(controlNamed(panel, QString::fromUtf8(note.box) + suffix));
                check(note, box, numbering);
            }
        }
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
