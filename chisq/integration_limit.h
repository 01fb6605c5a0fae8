// Where the chi-square density needs integrating for P(X <= x).
//
// The truncation search of DEIntegrate fails for an upper limit far above
// the bulk of the distribution: it stops at N = 1 and misses the density
// (DF = 1 from x of about 1328 on). Integrating only up to the cutoff keeps
// every result below it unchanged and makes the ones above it right.
#pragma once

#include <cstdint>

namespace chisq {

// The probability mass above the cutoff, by the Chernoff bound
//   P(X >= x) <= (x/k)^(k/2) * e^((k - x)/2)   for x > k,
// is at most this.
inline constexpr double kTailBound = 1e-16;

// The smallest x (to within a relative 1e-12) at which the Chernoff bound for
// `df` >= 1 degrees of freedom reaches kTailBound.
double UpperTailCutoff(std::int32_t df);

// The upper limit of the integral from 0 that gives P(X <= x): x itself up to
// the cutoff, the cutoff above it, and 0 for a negative x. A chi-square
// variable is never negative, so P(X <= x) = 0 there; integrating the zero
// density over [x, 0] would give the same in exact arithmetic, but abscissae
// that underflow to 0 pick up the density at 0 (0.5 for DF = 2) and keep the
// refinement from converging for minutes.
double IntegrationUpperLimit(double x, std::int32_t df);

}  // namespace chisq
