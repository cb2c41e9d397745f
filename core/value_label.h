#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ostrik::core {

// What a click on a value label puts on the clipboard: the label's text read with
// `val`, to the nearest ten-thousandth, as Currency text. A text that is not a
// number ("NO DATA!", "") gives "0".
std::string copyLabelValueText(std::string_view labelText);

// The words of a caption as one name, the empty ones skipped ("Attack 1/256").
std::string spokenCaption(std::span<const std::string_view> words);

// What a screen reader hears for a value: its caption, then the text it shows with
// the unit after a number ("1/4 Quarter, 500 ms", "Reverb decay Room 1, NO DATA!").
std::string spokenValue(std::span<const std::string_view> caption, std::string_view text,
                        std::string_view unit);

} // namespace ostrik::core
