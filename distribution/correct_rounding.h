// Rounding a value with a relative error bound to double, when the bound
// leaves no doubt of the result.
#pragma once

#include "runtime/extended.h"
#include "runtime/extended_pair.h"

namespace dist {

// The double nearest to every value within `bound` * |x| of x, into `out`;
// false when values in that range round to different doubles. x >= 0.
bool RoundIfCertain(rt::Extended x, rt::Extended bound, double& out);
bool RoundIfCertain(rt::ExtendedPair x, rt::Extended bound, double& out);

// The double nearest to hi + lo, ties to even.
double RoundToDouble(rt::ExtendedPair x);

}  // namespace dist
