// Constants of the extended format, written by their bits so that no
// compiler's reading of a long decimal literal decides them.
#pragma once

#include "runtime/extended.h"

namespace rt {

// pi/2 and pi/4 correctly rounded to a 64-bit significand:
// pi = 0xC90FDAA22168C234'C4C6... * 2^-62, rounded up in its 65th bit.
inline const Extended kHalfPi = Extended::FromBits({0xC90FDAA22168C235, 0x3FFF});
inline const Extended kQuarterPi = Extended::FromBits({0xC90FDAA22168C235, 0x3FFE});

}  // namespace rt
