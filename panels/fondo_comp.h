#pragma once

#include "platform/control_inventory.h"
#include "widgets/container.h"

#define OSTRIK_FONDOCOMP_CONTROLS(X) X(Canvas1, ostrik::Canvas)

// The background of the compressor page: one canvas with its picture.
class FondoCOMP : public ostrik::Container<FondoCOMP>
{
    Q_OBJECT
    OSTRIK_DECLARE_CONTROLS(OSTRIK_FONDOCOMP_CONTROLS)

public:
    FondoCOMP();
};
