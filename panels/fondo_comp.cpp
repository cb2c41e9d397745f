#include "panels/fondo_comp.h"

#include "panels/fondo_comp_layout.h"

FondoCOMP::FondoCOMP()
    : Container({416, 302}, fondo_comp_layout::kTable, Shown::No)
{
}
