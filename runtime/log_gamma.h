// ln Gamma(a) for a > 0, in the extended format and in pairs of extended
// numbers, from Stirling's series.
#pragma once

#include "runtime/extended.h"
#include "runtime/extended_pair.h"

namespace rt {

// The remainder of Stirling's series,
//   S(a) = ln Gamma(a) - ((a - 1/2) ln a - a + ln(2 pi)/2),
// for a >= 8, off by less than 2^-67 absolute (it is below 1/(12a)).
Extended StirlingRemainder(Extended a);

// ln Gamma(a) for a > 0 and a bound of its absolute error in units of 2^-63,
// `*error`: each of the terms (a - 1/2) ln a, a and, below 8, the logarithm
// of the shift's product a (a + 1) ... (a + n - 1), is off by at most
// 1.5 units of its magnitude (its own rounding and ln's 0.9 units), and the
// product's n roundings add n units of |ln|'s last place; the bound adds
// them with room for the sums' roundings.
Extended LogGamma(Extended a, Extended* error);
inline Extended LogGamma(Extended a) { return LogGamma(a, nullptr); }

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
