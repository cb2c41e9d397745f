#include "core/value_label.h"

#include "core/number_text.h"

namespace ostrik::core {

namespace {

// Whether a label's text shows a number, rather than a word such as "NO DATA!".
bool showsNumber(std::string_view text)
{
    if (text.starts_with('-'))
        text.remove_prefix(1);
    return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

} // namespace

std::string copyLabelValueText(std::string_view labelText)
{
    return toText(readCurrency(labelText));
}

std::string spokenCaption(std::span<const std::string_view> words)
{
    std::string spoken;
    for (std::string_view word : words) {
        if (word.empty())
            continue;
        if (!spoken.empty())
            spoken += ' ';
        spoken += word;
    }
    return spoken;
}

std::string spokenValue(std::span<const std::string_view> caption, std::string_view text,
                        std::string_view unit)
{
    std::string spoken = spokenCaption(caption);
    spoken += ", ";
    spoken += text;
    if (!unit.empty() && showsNumber(text)) {
        spoken += ' ';
        spoken += unit;
    }
    return spoken;
}

} // namespace ostrik::core
