// Where the chi-square density needs integrating for P(X <= x).
//
// Integrating from 0 to x itself fails in three places, each of which this
// limit avoids without changing a result printed elsewhere:
// - Far above the bulk of the distribution the truncation search of
//   DEIntegrate stops at N = 1 and misses the density (DF = 1 from x of
//   about 1328 on): the integral stops at the tail cutoff c(DF).
// - For DF 233 and up the density overflows above b(DF) (density_overflow.h),
//   which lies below c(DF): where the mass up to b(DF) already prints 1.000,
//   the integral stops at b(DF) (DF 233 to 247); from DF 248 on it does not,
//   and the overflow error stays.
// - With DF = 1 the density is infinite at 0, and for x below about 5.43e-312
//   the truncation search runs into its overflow at t = 6.5: the probability
//   there is known to print 0.000, and the integral is taken up to 0.
#pragma once

#include <cstdint>

namespace chisq {

// A probability prints 1.000 from 0.9995 up. The integrator's results agree
// with the exact distribution function to 1e-6 (checked for every printed
// line across the input domain); the mass up to b(DF) must clear 0.9995 by
// more than that for every larger x to print 1.000 as well.
inline constexpr double kPrintedAsOne = 0.9995;
inline constexpr double kQuadratureError = 1e-6;

// With DF = 1, P(X <= x) <= sqrt(2x/pi), below 8e-151 under this threshold:
// it prints 0.000. Every value below it printed 0.000 or failed with an
// overflow before; 1e-300 itself integrates with the search stopping at
// N = 11.
inline constexpr double kNegligibleOneDegreeChiSquare = 1e-300;

// The upper limit of the integral from 0 that gives P(X <= x):
// - 0 for a negative x: a chi-square variable is never negative, so
//   P(X <= x) = 0. Integrating the zero density over [x, 0] would give the
//   same in exact arithmetic, but abscissae that underflow to 0 pick up the
//   density at 0 (0.5 for DF = 2) and keep the refinement from converging
//   for minutes.
// - 0 for DF = 1 and 0 < x < kNegligibleOneDegreeChiSquare;
// - otherwise x itself up to the cutoff c(DF) (upper_tail.h), c(DF) above it;
// - b(DF) in place of that where the density overflows below it and the
//   mass up to b(DF) prints 1.000 with room for the quadrature's error.
double IntegrationUpperLimit(double x, std::int32_t df);

}  // namespace chisq
