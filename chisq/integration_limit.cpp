#include "chisq/integration_limit.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "chisq/de_integrate.h"
#include "chisq/density_overflow.h"
#include "chisq/upper_tail.h"
#include "runtime/exceptions.h"
#include "runtime/float_format.h"

namespace chisq {
namespace {

// From DF 233 on the density overflows above b(DF), below the tail cutoff.
// Up to DF 247 the exact mass up to b(DF) clears 0.9995 by more than the
// quadrature's error, by 97 times that error at DF 247; from DF 248 it
// falls short of 0.9995 itself, by 7.6e-4. So the range is a constant,
// checked against the exact distribution function by a test.
constexpr std::int32_t kFirstOverflowBelowCutoff = 233;
constexpr std::int32_t kLastMassUpToOverflowPrintingOne = 247;

// b(DF) for DF 233 to 247 as DensityOverflowBound finds it, by a bisection
// of some sixty chains of DF/2 products that a test repeats; kept here so
// that no calculation waits for it.
constexpr double kOverflowBounds[] = {
    0x1.d2859874e0d0dp+8,  // DF 233
    0x1.c653a10db4966p+8,  // DF 234
    0x1.ba8d07799463bp+8,  // DF 235
    0x1.af2d5682f3629p+8,  // DF 236
    0x1.a4304fd6c9d5cp+8,  // DF 237
    0x1.9991e909b634dp+8,  // DF 238
    0x1.8f4e48cb0e649p+8,  // DF 239
    0x1.8561c442d9db7p+8,  // DF 240
    0x1.7bc8dc97e4e0ap+8,  // DF 241
    0x1.72803c9b50334p+8,  // DF 242
    0x1.6984b6972fa06p+8,  // DF 243
    0x1.60d3423df5ad9p+8,  // DF 244
    0x1.5868fab892d74p+8,  // DF 245
    0x1.50431cd154302p+8,  // DF 246
    0x1.485f0539afb4cp+8,  // DF 247
};
static_assert(std::size(kOverflowBounds) ==
              kLastMassUpToOverflowPrintingOne - kFirstOverflowBelowCutoff + 1);

// The probability as the command prints it (three decimals).
std::string Printed(double probability) { return rt::FloatToStrFixed(probability, 6, 3, '.'); }

}  // namespace

double IntegrationUpperLimit(double x, std::int32_t df) {
    if (x < 0) return df == 1 ? x : 0.0;
    if (df == 1 && x > 0 && x < kNegligibleOneDegreeChiSquare) return 0.0;
    const double upper = std::min(x, UpperTailCutoff(df));
    if (df < kFirstOverflowBelowCutoff || df > kLastMassUpToOverflowPrintingOne ||
        DensityIsFinite(df, upper)) {
        return upper;
    }
    return kOverflowBounds[df - kFirstOverflowBelowCutoff];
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
