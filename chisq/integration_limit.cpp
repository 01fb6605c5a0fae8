#include "chisq/integration_limit.h"

#include <algorithm>
#include <string>

#include "chisq/de_integrate.h"
#include "chisq/density_overflow.h"
#include "chisq/upper_tail.h"
#include "runtime/exceptions.h"
#include "runtime/float_format.h"

namespace chisq {
namespace {

// Whether P(X <= b) prints 1.000 even with the quadrature's error on it:
// decided from an exact bound on the tail above b.
bool MassUpToPrintsOne(std::int32_t df, double b) {
    return UpperTailBound(df, b) < (1 - kPrintedAsOne) - kQuadratureError;
}

// A value that depends on the DF alone, worked out once for each DF and then
// kept: the tail cutoff takes a bisection of some fifty steps with
// logarithms, the overflow bound one of some sixty chains of DF/2 products,
// and a calculation needs them for its DF every time. Calculations get here
// for DF 1 to 343 only (the normalising constant overflows from 344 on).
// `compute` never gives 0, which marks a value not yet worked out.
template <double (*compute)(std::int32_t)>
double KeptPerDegree(std::int32_t df) {
    constexpr std::int32_t kKept = 344;
    static double kept[kKept];
    if (df < 1 || df >= kKept) return compute(df);
    if (kept[df] == 0) kept[df] = compute(df);
    return kept[df];
}

// The probability as the command prints it (three decimals).
std::string Printed(double probability) { return rt::FloatToStrFixed(probability, 6, 3, '.'); }

}  // namespace

double IntegrationUpperLimit(double x, std::int32_t df) {
    if (x < 0) return df == 1 ? x : 0.0;
    if (df == 1 && x > 0 && x < kNegligibleOneDegreeChiSquare) return 0.0;
    const double upper = std::min(x, KeptPerDegree<UpperTailCutoff>(df));
    if (df < 3 || DensityIsFinite(df, upper)) return upper;
    const double b = KeptPerDegree<DensityOverflowBound>(df);
    return MassUpToPrintsOne(df, b) ? b : upper;
}

double ProbabilityUpTo(double x, std::int32_t df, double* integrated_to) {
    const double limit = IntegrationUpperLimit(x, df);
    if (integrated_to != nullptr) *integrated_to = limit;
    if (limit == x) return DEIntegrate(0.0, x);
    if (x < 0) return DEIntegrate(0.0, limit);
    // The limit stops short of x only where the bounds fix the printed line:
    // 0.000 below the one-degree threshold, 1.000 above the cutoff or b(DF).
    const char* const proven = x < kNegligibleOneDegreeChiSquare ? "0.000" : "1.000";
    try {
        const double own = DEIntegrate(0.0, x);
        if (Printed(own) == proven) {
            if (integrated_to != nullptr) *integrated_to = x;
            return own;
        }
    } catch (const rt::EMathError&) {
        // A fault of the integral to x: the limited one stands in.
    } catch (const IterationLimitReached&) {
        // Likewise, and the program goes on.
    }
    return DEIntegrate(0.0, limit);
}

}  // namespace chisq
