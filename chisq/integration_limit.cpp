#include "chisq/integration_limit.h"

#include <algorithm>

#include "chisq/density_overflow.h"
#include "chisq/upper_tail.h"

namespace chisq {
namespace {

// Whether P(X <= b) prints 1.000 even with the quadrature's error on it:
// decided from an exact bound on the tail above b.
bool MassUpToPrintsOne(std::int32_t df, double b) {
    return UpperTailBound(df, b) < (1 - kPrintedAsOne) - kQuadratureError;
}

}  // namespace

double IntegrationUpperLimit(double x, std::int32_t df) {
    if (x < 0) return 0.0;
    if (df == 1 && x > 0 && x < kNegligibleOneDegreeChiSquare) return 0.0;
    const double upper = std::min(x, UpperTailCutoff(df));
    if (df < 3 || DensityIsFinite(df, upper)) return upper;
    const double b = DensityOverflowBound(df);
    return MassUpToPrintsOne(df, b) ? b : upper;
}

}  // namespace chisq
