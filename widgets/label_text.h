#pragma once

#include "core/currency.h"
#include "platform/qt_text.h"

#include <QString>

#include <string>
#include <string_view>

class QLabel;

// The two ways between a label's text and the core's numbers and texts: the core
// reads and writes plain UTF-8 strings, labels hold QStrings.
namespace ostrik {

std::string textOf(const QLabel *label);

// The number a label shows, read as the core reads every label text.
double numberOf(const QLabel *label);

void setText(QLabel *label, std::string_view text);
void setNumber(QLabel *label, core::Currency value);

} // namespace ostrik
