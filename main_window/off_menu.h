#pragma once

#include <QMenuBar>

// The main window's menu bar: it has no menus, so the window shows none.
class OFFmenu : public QMenuBar
{
    Q_OBJECT
public:
    // The one empty menu bar, made on first request and kept for the process.
    static OFFmenu *instance();

private:
    OFFmenu() = default;
};
