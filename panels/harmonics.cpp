#include "panels/harmonics.h"

Harmonics::Harmonics()
{
    resize(598, 309);
}
