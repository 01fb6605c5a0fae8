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

// From DF 233 on the density overflows above b(DF), below the tail cutoff.
// Up to this DF the exact mass up to b(DF) clears 0.9995 by more than the
// quadrature's error, by a hundred times that error at DF 247; from DF 248
// it falls short of 0.9995 itself, by 2.5e-4. A constant, checked against
// the exact distribution function by a test.
constexpr std::int32_t kLastMassUpToOverflowPrintingOne = 247;

// The overflow bound depends on the DF alone and takes a bisection of some
// sixty chains of DF/2 products: worked out once for each DF and then kept.
// Calculations get here for DF 233 to 343 only.
double KeptOverflowBound(std::int32_t df) {
    constexpr std::int32_t kKept = 344;
    static double kept[kKept];
    if (df < 1 || df >= kKept) return DensityOverflowBound(df);
    if (kept[df] == 0) kept[df] = DensityOverflowBound(df);
    return kept[df];
}

// The probability as the command prints it (three decimals).
std::string Printed(double probability) { return rt::FloatToStrFixed(probability, 6, 3, '.'); }

}  // namespace

double IntegrationUpperLimit(double x, std::int32_t df) {
    if (x < 0) return df == 1 ? x : 0.0;
    if (df == 1 && x > 0 && x < kNegligibleOneDegreeChiSquare) return 0.0;
    const double upper = std::min(x, UpperTailCutoff(df));
    if (df < 3 || DensityIsFinite(df, upper)) return upper;
    return df <= kLastMassUpToOverflowPrintingOne ? KeptOverflowBound(df) : upper;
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
