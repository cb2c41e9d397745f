#pragma once

#include "platform/control_host.h"
#include "platform/controls.h"

// The background of the compressor page: one canvas with its picture.
class FondoCOMP : public ostrik::ControlHost
{
    Q_OBJECT
public:
    FondoCOMP();
    static QWidget *create() { return new FondoCOMP; }

    ostrik::Canvas *Canvas1() const { return control<ostrik::Canvas>("Canvas1"); }
};
