#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

// Runs an action that may open a message box, closes the box and returns its text
// (empty when none opened within a second).
inline QString messageFrom(const std::function<void()> &action)
{
    QString text;
    int tries = 0;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            text = box->text();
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
