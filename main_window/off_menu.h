#pragma once

#include <QObject>

// The main window's menu bar. It holds no menus and nothing shows it, so it is no
// widget: the window has no menu, and start-up builds nothing for it.
class OFFmenu : public QObject
{
    Q_OBJECT
public:
    // The one empty menu bar, made on first request and kept for the process.
    static OFFmenu *instance();

private:
    OFFmenu() = default;
};
