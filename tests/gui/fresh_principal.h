#pragma once

#include "core/variables_globales.h"
#include "main_window/principal.h"
#include "platform/services.h"

#include <QApplication>
#include <QClipboard>

#include <tuple>

// A main-window test that changes the window's state starts from the window as the
// program opens it, so that no test depends on what ran before it.

namespace fresh_principal {

// Every global of the program, as one assignable tuple of references.
inline auto globals()
{
    namespace G = VariablesGlobales;
    return std::tie(G::ReverbFiguras, G::NOTA, G::OCTAVA, G::FRECUENCIA, G::Radio_Sistema, G::NOTA2,
                    G::NOTA_Armo, G::NOTA2_Armo, G::OCTAVA_Armo, G::Radio_Sistema_Armo, G::Armo1,
                    G::Armo2, G::Armo3, G::Armo4, G::Version, G::Armo_QuintoGrado_,
                    G::Multiplo_Quinto, G::Armo_QuintoGrado_2);
}

// The globals as the test program started with them. Their initial values are
// constants, set before any code of the program runs, so they can be copied here.
inline const auto kAtStart
    = std::apply([](const auto &...g) { return std::tuple(g...); }, globals());

} // namespace fresh_principal

// Closes the open main window, puts the globals back to their initial values and
// empties the clipboard, then opens the window afresh.
inline Principal *freshPrincipal()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *principal = qobject_cast<Principal *>(window))
            delete principal;
    fresh_principal::globals() = fresh_principal::kAtStart;
    ostrik::services::hideTooltip();
    QApplication::clipboard()->clear();
    return Principal::instance();
}
