#include "panels/frequencies.h"

Frequencies::Frequencies()
{
    resize(598, 309);
}
