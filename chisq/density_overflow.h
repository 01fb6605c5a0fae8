// Where the chi-square density stops being a double.
//
// For DF >= 3 the density holds the power x^((DF-2)/2), formed as a chain of
// products each rounded to double (PowerHalf); above a point b(DF) that
// chain leaves the double range and every evaluation there is an overflow
// error. b(DF) lies beyond the tail cutoff up to DF 232, and falls into the
// bulk of the distribution from about DF 250 on (b(250) = 306.14).
#pragma once

#include <cstdint>

namespace chisq {

// Whether ChiDensity for `df` >= 3 degrees of freedom is finite at x >= 0.
bool DensityIsFinite(std::int32_t df, double x);

// b(df): the largest double at which ChiDensity for `df` >= 3 degrees of
// freedom is finite; the largest double itself for DF 3 and 4, whose power
// never overflows. Found by bisection over the doubles, so it is exact.
double DensityOverflowBound(std::int32_t df);

}  // namespace chisq
