#include "widgets/label_text.h"

#include "core/number_text.h"

#include <QLabel>

namespace ostrik {

std::string textOf(const QLabel *label)
{
    return label->text().toStdString();
}

double numberOf(const QLabel *label)
{
    return core::val(textOf(label));
}

void setText(QLabel *label, std::string_view text)
{
    label->setText(toQString(text));
}

void setNumber(QLabel *label, core::Currency value)
{
    setText(label, core::toText(value));
}

} // namespace ostrik
