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

// ln Gamma(a) for a > 0 as a pair hi + lo from extended operations, off by
// less than 2^-65 (a + 12) absolute: below 8 Stirling's series at
// s = a + n in [8, 9), with (s - 1/2) ln s, ln s from LogAsPair (2^-65
// absolute, times s - 1/2 < 8.5), and the logarithm of the shift's product
// a (a + 1) ... (a + n - 1), formed exactly as a pair, within 2^-65 too; the
// series' remainder adds under 2^-67.6, its sum's rounding 2^-70, and the
// pairs' sums 2^-118.
ExtendedPair LogGammaAsPair(Extended a);

// The same rounded to extended: within 2^-65 (a + 12) plus half a unit of
// the last place.
inline Extended LogGamma(Extended a) { return ToExtended(LogGammaAsPair(a)); }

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
