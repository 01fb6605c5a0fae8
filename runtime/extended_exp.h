// The exponential function in the extended format, computed with integer
// arithmetic only, so that every processor gives the same bits.
#pragma once

#include "runtime/extended_bits.h"

namespace rt {

// e^y correctly rounded to nearest-even in the extended format. `y` is
// finite (normal, denormal or zero). Faults kOverflow where the rounded
// result would be infinite (y above about 11356.52); below the normal range
// the result becomes a denormal, then +0, quietly.
ExtendedResult ExpExtended(ExtendedBits y);

}  // namespace rt
