#pragma once

#include "platform/control_host.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QEnterEvent>
#include <QEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

// Runs an action that may open a message box, closes the box and returns its text
// (empty when none opened within a second). `whileOpen` runs while the box is open.
inline QString messageFrom(const std::function<void()> &action,
                           const std::function<void()> &whileOpen = {})
{
    QString text;
    int tries = 0;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            text = box->text();
            if (whileOpen)
                whileOpen();
            box->accept();
            poll.stop();
        } else if (++tries > 100) {
            poll.stop();
        }
    });
    poll.start();
    action();
    return text;
}

// Processes events until `condition` holds or `timeoutMs` have passed, and tells whether it
// held. QtTest's QTRY_VERIFY would return silently from a GoogleTest body instead of failing,
// so a wait is written as
//     ASSERT_TRUE(waitUntil([] { return QToolTip::isVisible(); })) << "no tooltip";
inline bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 2000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

// Processes events until a precise timer of `ms`, started now, has fired, and tells
// whether it did. A timer started earlier for at most nine tenths of that time has
// fired by then (a coarse timer runs late by a twentieth at most), so a check made
// afterwards sees what it did. This is how a test shows that something such a timer
// would have done did not happen:
//     ASSERT_TRUE(waitPastTimersOf(400));
//     EXPECT_TRUE(QToolTip::isVisible()) << "the 300 ms timer hid the tip";
inline bool waitPastTimersOf(int ms)
{
    QObject context; // ends the timer if the wait gives up first
    bool fired = false;
    QTimer::singleShot(ms, Qt::PreciseTimer, &context, [&fired] { fired = true; });
    return waitUntil([&fired] { return fired; }, ms + 10000);
}

// The control of a window's table with this name; nullptr when there is none.
inline QWidget *controlNamed(const ostrik::ControlHost *host, const QString &name)
{
    for (QWidget *control : host->controls())
        if (control->objectName() == name)
            return control;
    return nullptr;
}

// The pointer enters a control at `pos`.
inline void enter(QWidget *control, QPoint pos)
{
    const QPointF at(pos);
    QEnterEvent event(at, at, at);
    QApplication::sendEvent(control, &event);
}

// The pointer moves over a control, no button held. Sent to the control itself:
// the platform drops a move to where the pointer already is, which a fresh panel
// at the same place on the screen as an earlier one would be.
inline void moveOver(QWidget *control, QPoint pos = QPoint(8, 8))
{
    QMouseEvent event(QEvent::MouseMove, QPointF(pos), QPointF(control->mapToGlobal(pos)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &event);
}

// The pointer leaves a control.
inline void leave(QWidget *control)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(control, &event);
}

// The tooltip window as shown; nullptr when none shows.
inline QWidget *shownTip()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->inherits("QTipLabel") && window->isVisible())
            return window;
    return nullptr;
}

inline std::string clipboardText()
{
    return QApplication::clipboard()->text().toStdString();
}
