// ln Gamma(a) for a > 0, in the extended format and in pairs of extended
// numbers, from Stirling's series.
#pragma once

#include "runtime/extended.h"
#include "runtime/extended_pair.h"

namespace rt {

// The remainder of Stirling's series,
//   S(a) = ln Gamma(a) - ((a - 1/2) ln a - a + ln(2 pi)/2),
// for a >= 16, off by less than 2^-70 absolute (it is below 1/(12a)).
Extended StirlingRemainder(Extended a);

// ln Gamma(a) for a > 0, off by less than 2^-62 (|ln Gamma(a)| + 4 |ln a| + 64)
// absolute: the shift a -> a + n below 16 and the terms of magnitude
// (a - 1/2) ln a and a each add a few units of their last place.
Extended LogGamma(Extended a);

// The same in pairs, for a >= 16, off by less than 2^-118 absolute.
ExtendedPair StirlingRemainder(ExtendedPair a);

// ln Gamma(a) for a > 0 in pairs, off by less than
// 2^-118 (|ln Gamma(a)| + 4 |ln a| + 64) absolute.
ExtendedPair LogGamma(ExtendedPair a);

// ln Gamma(1 + a) for |a| <= 2^-10 from its Taylor series, with full
// relative accuracy (it is about -0.577 a): within 3 units of the last place
// of the format, in either.
Extended LogGammaOnePlus(Extended a);
ExtendedPair LogGammaOnePlus(ExtendedPair a);

}  // namespace rt
