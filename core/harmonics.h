#pragma once

#include "core/currency.h"

#include <array>

namespace ostrik::core {

// The first four harmonics of a note, in Hz, each rounded up to hundredths:
// the note's frequency in the chosen octave (base x octave), twice and four times
// that, and as the third the tempered fifth above the second (fifth x
// fifthMultiple), so that A in octave 0 gives 164.82 where 3 x 55 would be 165.
// `base` and `fifth` are the note's octave-1 frequency and its fifth, already
// halved for the second octave numbering; `octave` is 2^n and `fifthMultiple`
// 2^(n+1) for octave box n.
std::array<Currency, 4> harmonicSeries(Currency base, Currency fifth, Currency octave,
                                       Currency fifthMultiple);

} // namespace ostrik::core
