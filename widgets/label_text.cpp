#include "widgets/label_text.h"

#include "core/number_text.h"

#include "platform/controls.h"

namespace ostrik {

const std::string &textOf(const Label *label)
{
    return label->utf8Text();
}

double numberOf(const Label *label)
{
    return core::val(textOf(label));
}

void setText(Label *label, std::string_view text)
{
    label->setUtf8Text(text);
}

void setNumber(Label *label, core::Currency value)
{
    setText(label, core::toText(value));
}

} // namespace ostrik
