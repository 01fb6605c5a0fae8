// The slow path of ExpExtended, for the arguments whose fast approximation
// lies too near the midpoint between two neighbours to be rounded.
#pragma once

#include "runtime/extended_bits.h"

namespace rt {

// e^y correctly rounded as ExpExtended for 2^-65 <= |y| < 2^14, computed in
// fixed point of growing precision until the rounding is decided.
ExtendedResult ExpExtendedPrecise(ExtendedBits y);

}  // namespace rt
