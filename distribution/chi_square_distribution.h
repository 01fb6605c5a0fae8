// The chi-square distribution: the upper tail (the p-value), the lower tail
// and their inverses (the critical values), each correctly rounded to double
// but for the rare argument the precise path cannot decide, and never more
// than one unit in the last place from the exact value.
#pragma once

namespace dist {

// The largest degrees of freedom covered.
inline constexpr double kMaxDegreesOfFreedom = 1e7;

// For every function: nu finite with 0 < nu <= kMaxDegreesOfFreedom (any
// real: whole, halves, others). A nu outside that, or a NaN argument, raises
// rt::EInvalidOp (callers check first and give their own messages).

// Q(x; nu) = P(X >= x), X ~ chi-square(nu): the p-value. x <= 0 gives 1,
// +inf gives 0.
double UpperTail(double x, double nu);

// P(x; nu) = P(X <= x). x <= 0 gives 0, +inf gives 1. Computed directly,
// not as 1 - Q.
double LowerTail(double x, double nu);

// The x >= 0 with Q(x; nu) = alpha, alpha in [smallest subnormal, 1];
// alpha = 1 gives 0. UpperQuantile(0.05, 1) is 3.841458820694126.
double UpperQuantile(double alpha, double nu);

// The x with P(x; nu) = p, p in [smallest subnormal, 1]; p = 1 gives +inf.
double LowerQuantile(double p, double nu);

}  // namespace dist
