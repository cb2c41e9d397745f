#include "core/value_label.h"

#include "core/number_text.h"

namespace ostrik::core {

std::string copyLabelValueText(std::string_view labelText)
{
    return toText(readCurrency(labelText));
}

} // namespace ostrik::core
