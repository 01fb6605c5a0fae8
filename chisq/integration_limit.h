// How P(X <= x) is integrated, and where the integral from 0 to x is
// repaired.
//
// The rule: a repair fires exactly where integrating from 0 to x itself
// fails, that is raises an arithmetic fault, prints a wrong line, reaches
// the iteration limit or does not end in reasonable time. Everywhere else
// the stored probability is that integral's, to the last bit. A repair
// integrates to a limited upper end instead and prints the line that exact
// bounds prove right; it never shows an error or ends the program where the
// repaired line exists.
//
// Where the integral from 0 to x fails, and what stands in for it:
// - Far above the bulk of the distribution the truncation search of
//   DEIntegrate stops at N = 1 and misses the density (DF = 1 from x of
//   about 1328 on), or the density overflows (below). Above the tail
//   cutoff c(DF) the printed value is proven to be 1.000: there the integral
//   to x is kept when it prints 1.000 without a fault, and otherwise the
//   integral stops at c(DF).
// - For DF 233 and up the density overflows above b(DF) (density_overflow.h),
//   which lies below c(DF): where the mass up to b(DF) already prints 1.000
//   (DF 233 to 247), the same holds from b(DF) on, with the integral to b(DF)
//   standing in; from DF 248 on it does not, and the overflow error stays.
// - With DF = 1 the density is infinite at 0, and for x below about
//   5.43e-312 the truncation search runs into its overflow at t = 6.5. Below
//   kNegligibleOneDegreeChiSquare the probability is proven to print 0.000:
//   the integral to x is kept where it prints 0.000 without a fault, and
//   otherwise it is taken up to 0.
// - For a negative x and DF 2 and up the integral to x prints a negative
//   probability, raises an invalid operation (odd DF), or, just below 0,
//   needs minutes of refinement as abscissae underflow onto the density at
//   0: the integral is taken up to 0. This is the one repair that is not
//   tried first, and it also takes the place of the few values so close
//   to 0 that the integral to x would still print 0.000. With DF = 1 the
//   density is 0 there and the integral to x gives -0, which is kept.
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
// it prints 0.000. 1e-300 itself integrates with the search stopping at
// N = 11.
inline constexpr double kNegligibleOneDegreeChiSquare = 1e-300;

// The upper end of the limited integral that stands in for the one from 0
// to x where that fails (x itself where no repair applies):
// - 0 for a negative x and DF >= 2; x itself for DF = 1;
// - 0 for DF = 1 and 0 < x < kNegligibleOneDegreeChiSquare;
// - otherwise x itself up to the cutoff c(DF) (upper_tail.h), c(DF) above it;
// - b(DF) in place of that where the density overflows below it and the
//   mass up to b(DF) prints 1.000 with room for the quadrature's error.
double IntegrationUpperLimit(double x, std::int32_t df);

// P(X <= x) for `df`, which DF and NormConst must hold (SetNormConst), by the
// rule above: the integral from 0 to x, or where that fails the limited one.
// `integrated_to`, when given, receives the upper end of the integral kept.
// Faults of the integral to x propagate where no repair applies, and so does
// the iteration limit.
double ProbabilityUpTo(double x, std::int32_t df, double* integrated_to = nullptr);

}  // namespace chisq
