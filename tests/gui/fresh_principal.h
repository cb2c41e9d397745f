#pragma once

#include "core/variables_globales.h"
#include "main_window/principal.h"
#include "platform/services.h"

#include <QApplication>
#include <QClipboard>

// A main-window test that changes the window's state starts from the window as the
// program opens it, so that no test depends on what ran before it.

// Closes the open main window, puts the globals back to their initial values and
// empties the clipboard, then opens the window afresh.
inline Principal *freshPrincipal()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *principal = qobject_cast<Principal *>(window))
            delete principal;
    VariablesGlobales = ostrik::core::Globals{};
    ostrik::services::hideTooltip();
    QApplication::clipboard()->clear();
    return Principal::instance();
}
