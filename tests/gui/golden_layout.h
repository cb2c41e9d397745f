#pragma once

// Comparing a window or panel as built with a hand-kept table of its controls. The
// tables are kept apart from the program's own control tables on purpose, so that a
// slip in one shows up as a difference with the other.

#include "gui_test_support.h"
#include "platform/control_host.h"
#include "platform/controls.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Lets GoogleTest print a place and a size in failure messages (found by ADL).
inline void PrintTo(const QRect &r, std::ostream *os)
{
    *os << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height();
}

inline void PrintTo(const QSize &s, std::ostream *os)
{
    *os << s.width() << " x " << s.height();
}

namespace golden {

// One control as the table expects it.
struct Control
{
    const char *name;
    const char *className; // the control's own class, not one it derives from
    QRect rect; // in the host's coordinates
    bool visible; // not hidden by itself
    const char *text; // nullptr: the table does not say
};

inline constexpr bool kShown = true;
inline constexpr bool kHidden = false;

// Only labels, buttons and text fields carry a text; the other classes show none.
inline QString textOf(const QWidget *control)
{
    if (const auto *label = qobject_cast<const ostrik::Label *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QPushButton *>(control))
        return button->text();
    if (const auto *field = qobject_cast<const ostrik::TextField *>(control))
        return field->text();
    return {};
}

// The host's controls, in creation order, are the table's rows.
inline void expectControls(const ostrik::ControlHost &host, const std::vector<Control> &rows)
{
    ASSERT_EQ(host.controls().size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Control &row = rows[i];
        const QWidget *control = host.controls()[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(control->objectName(), row.name);
        EXPECT_STREQ(control->metaObject()->className(), row.className);
        EXPECT_EQ(host.hostRect(control), row.rect);
        EXPECT_EQ(!control->isHidden(), row.visible);
        if (row.text) {
            EXPECT_EQ(textOf(control), QString::fromUtf8(row.text));
        }
    }
}

// A window of one fixed size whose frame offers no button to close, shrink or
// enlarge it.
inline void expectFixedBareFrame(const QWidget *window, QSize size)
{
    EXPECT_EQ(window->size(), size);
    EXPECT_EQ(window->minimumSize(), size) << "resizable";
    EXPECT_EQ(window->maximumSize(), size) << "resizable";
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowFullscreenButtonHint));
}

// Where a window manager still makes the window full screen or maximises it, the window
// goes back to its own state and size once the change has been handled.
inline void expectKeepsItsSize(QWidget *window, QSize size)
{
    for (Qt::WindowState state : {Qt::WindowFullScreen, Qt::WindowMaximized}) {
        window->setWindowState(state);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(window->windowState(), Qt::WindowNoState) << "state " << state;
        EXPECT_EQ(window->size(), size) << "state " << state;
    }
}

} // namespace golden
