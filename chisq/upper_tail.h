// Bounds on the upper tail P(X >= x) of the chi-square distribution with k
// degrees of freedom. They decide where integrating further cannot change
// the printed probability; they are worked out in plain double arithmetic
// and never enter a result themselves.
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

// An upper bound on P(X >= x) from the density f at x alone:
//   P(X >= x) <= 2 f(x) * x / (x - k + 2)   for k >= 2 and x > k - 2,
// since t^(k/2-1) <= x^(k/2-1) e^((k/2-1)(t-x)/x) for t >= x. Far tighter
// than the Chernoff bound near the bulk (6 % above the exact tail for
// DF 247 at 328, where the Chernoff bound is ten times the tail). Gives 1
// where it does not apply.
double UpperTailBound(std::int32_t df, double x);

}  // namespace chisq
