/*
 * Halves bases and fifths for the second octave numbering.
 */
#include "core/octaves.h"

namespace ostrik::core {

Currency halved(Currency value)
{
    return value / Currency::fromInt(2);
}

} // namespace ostrik::core
