// The tails: Q(x; nu) = Q(nu/2, x/2) and P(x; nu) = P(nu/2, x/2), first in
// the extended format; where its error bound leaves the double in doubt
// (near a rounding boundary, or in the far tails, where |ln prefactor| is
// large), again in pairs of extended numbers, whose bound decides all but
// arguments within about 2^-100 of a boundary.
#include <cmath>

#include "distribution/chi_square_distribution.h"
#include "distribution/correct_rounding.h"
#include "distribution/incomplete_gamma.h"
#include "distribution/tail.h"
#include "runtime/exceptions.h"
#include "runtime/faults.h"

namespace dist {

void CheckDegreesOfFreedom(double nu) {
    if (!(nu > 0 && nu <= kMaxDegreesOfFreedom)) rt::RaiseInvalidOp();
}

double Tail(double x, double nu, bool upper) {
    CheckDegreesOfFreedom(nu);
    if (std::isnan(x)) rt::RaiseInvalidOp();
    if (x <= 0) return upper ? 1.0 : 0.0;
    if (std::isinf(x)) return upper ? 0.0 : 1.0;
    // nu/2 and x/2 are exact in the extended format, denormal x included.
    const Extended a = Extended(nu) * Extended(0.5);
    const Extended z = Extended(x) * Extended(0.5);
    const Bounded<Extended> fast = IncompleteGamma(a, z, upper);
    double result = 0;
    if (RoundIfCertain(fast.value, fast.units * Precision<Extended>::Unit(), result)) {
        return result;
    }
    const Bounded<ExtendedPair> precise = IncompleteGamma(ExtendedPair(a), ExtendedPair(z), upper);
    if (RoundIfCertain(precise.value, precise.units * Precision<ExtendedPair>::Unit(), result)) {
        return result;
    }
    return RoundToDouble(precise.value);
}

double UpperTail(double x, double nu) { return Tail(x, nu, true); }

double LowerTail(double x, double nu) { return Tail(x, nu, false); }

}  // namespace dist
