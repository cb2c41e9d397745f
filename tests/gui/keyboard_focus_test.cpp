// Keyboard focus traversal of the main window. Several controls are parked outside
// the 660 x 800 client area or hidden (the update check button, the off-window
// family buttons, the state holders); Tab and Shift+Tab must never carry the focus
// onto one of them, where a key press could run a handler no click can reach.

#include "gui_test_support.h"
#include "main_window/principal.h"

#include <QHash>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

const QRect kClientArea(0, 0, 660, 800);

// Controls that must never take the focus from the keyboard: the parked buttons,
// and the About button, which is laid out without a tab stop.
const QStringList kNeverFocused
    = {"Button6", "BTN_Normal", "BTN_Dotted", "BTN_Tresillos", "Button1"};

constexpr int kPresses = 60;

struct FocusWalk
{
    QStringList offences;
    bool reachedTempo = false;
    bool reachedCalculate = false;
    int landings = 0;
};

class FocusWalker
{
public:
    explicit FocusWalker(Principal *window)
        : m_window(window)
    {
        for (const QString &name : window->controlNames()) {
            if (QWidget *w = controlNamed(window, name))
                m_names.insert(w, name);
        }
    }

    FocusWalk walk(bool forward)
    {
        FocusWalk result;
        for (int i = 0; i < kPresses; ++i) {
            QWidget *target = m_window->focusWidget() ? m_window->focusWidget() : m_window;
            QTest::keyClick(target, Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
            if (QWidget *focus = m_window->focusWidget())
                inspect(focus, result);
        }
        return result;
    }

private:
    // The main-window control that holds a widget: the widget itself or its nearest
    // registered ancestor (a tab bar inside the tab panel, a field inside a panel).
    QWidget *owningControl(QWidget *w) const
    {
        for (QWidget *p = w; p && p != m_window; p = p->parentWidget()) {
            if (m_names.contains(p))
                return p;
        }
        return nullptr;
    }

    void inspect(QWidget *focus, FocusWalk &result) const
    {
        ++result.landings;
        QWidget *control = owningControl(focus);
        const QString name = control ? m_names.value(control)
                                     : QString::fromLatin1(focus->metaObject()->className());

        if (!focus->isVisible())
            result.offences << name + " (hidden)";
        const QRect focusRect(focus->mapTo(m_window, QPoint(0, 0)), focus->size());
        if (!focusRect.intersects(kClientArea)
            || (control && !m_window->hostRect(control).intersects(kClientArea)))
            result.offences << name + " (outside the window)";
        if (control && kNeverFocused.contains(name))
            result.offences << name + " (not a keyboard stop)";

        if (control && name == QLatin1String("YourTEMPO"))
            result.reachedTempo = true;
        if (control && name == QLatin1String("Calcular"))
            result.reachedCalculate = true;
    }

    Principal *m_window;
    QHash<QWidget *, QString> m_names;
};

Principal *shownWindow()
{
    Principal *window = Principal::instance();
    if (!window)
        return nullptr;
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    // The walks follow the window's own focus widget, so they also work should the
    // platform leave the window inactive.
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window);
    return window;
}

void expectCleanWalks(Principal *window)
{
    FocusWalker walker(window);
    for (const bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "Tab" : "Shift+Tab");
        const FocusWalk walk = walker.walk(forward);
        EXPECT_GT(walk.landings, 0) << "the focus never moved";
        QStringList offences = walk.offences;
        offences.removeDuplicates();
        EXPECT_TRUE(offences.isEmpty()) << "focus landed on: " << offences.join(", ").toStdString();
        EXPECT_TRUE(walk.reachedTempo) << "the tempo field was never focused";
        EXPECT_TRUE(walk.reachedCalculate) << "Calculate was never focused";
    }
}

} // namespace

TEST(KeyboardFocus, TabStaysOnControlsInsideTheWindow)
{
    Principal *window = shownWindow();
    ASSERT_NE(window, nullptr);
    expectCleanWalks(window);
}

// Calculate enables the three off-window family buttons for the rest of the run;
// enabled, they still must not become keyboard stops.
TEST(KeyboardFocus, EnabledParkedButtonsStayOutOfTheTabChain)
{
    Principal *window = shownWindow();
    ASSERT_NE(window, nullptr);

    const char *parked[] = {"BTN_Normal", "BTN_Dotted", "BTN_Tresillos"};
    QHash<QWidget *, bool> wasEnabled;
    for (const char *name : parked) {
        QWidget *button = controlNamed(window, name);
        ASSERT_NE(button, nullptr) << name;
        wasEnabled.insert(button, button->isEnabled());
        button->setEnabled(true);
    }

    expectCleanWalks(window);

    for (auto it = wasEnabled.cbegin(); it != wasEnabled.cend(); ++it)
        it.key()->setEnabled(it.value());
}
