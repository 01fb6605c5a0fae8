// The module's own entry points shared by its files.
#pragma once

namespace dist {

// Raises rt::EInvalidOp unless 0 < nu <= kMaxDegreesOfFreedom.
void CheckDegreesOfFreedom(double nu);

// Q(x; nu) when `upper`, else P(x; nu), correctly rounded.
double Tail(double x, double nu, bool upper);

}  // namespace dist
