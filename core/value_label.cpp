#include "core/value_label.h"

#include "core/currency.h"
#include "core/number_text.h"

namespace ostrik::core {

std::string copyLabelValueText(std::string_view labelText)
{
    return toText(Currency::fromDouble(val(labelText)));
}

} // namespace ostrik::core
