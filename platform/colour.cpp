#include "platform/colour.h"

#include <QColor>

namespace ostrik {

QColor toQColor(Colour colour)
{
    return QColor(colour.red(), colour.green(), colour.blue(), 255 - colour.transparency());
}

} // namespace ostrik
