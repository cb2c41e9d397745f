#pragma once

#include <string>
#include <string_view>

namespace ostrik::core {

// What a click on a value label puts on the clipboard: the label's text read with
// `val`, to the nearest ten-thousandth, as Currency text. A text that is not a
// number ("NO DATA!", "") gives "0".
std::string copyLabelValueText(std::string_view labelText);

} // namespace ostrik::core
