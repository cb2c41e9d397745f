#include "panels/fondo_comp.h"

#include "panels/fondo_comp_layout.h"

// Checked here, where the classes of the controls are known: the table itself is data.
OSTRIK_CHECK_INVENTORY(fondo_comp_layout::kControls, OSTRIK_FONDOCOMP_CONTROLS);

FondoCOMP::FondoCOMP()
    : Container({416, 302}, fondo_comp_layout::kTable, Shown::No)
{
}
