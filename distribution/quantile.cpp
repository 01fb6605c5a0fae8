// The quantiles: z = x/2 with Q(a, z) or P(a, z) equal to a target t <= 1/2
// (the other tail's 1 - t is exact), by Newton's method on
// g(z) = ln T(z) - ln t, whose steps are g T / f with f the density
// z^(a-1) e^-z / Gamma(a), inside a bracket that every evaluation narrows, so
// that a step out of it is replaced by halving the bracket.
//
// The start: Wilson and Hilferty's cube, x = nu (1 - 2/(9 nu) + w sqrt(2/(9 nu)))^3
// with w the normal quantile of t (Abramowitz and Stegun 26.2.23, within
// 4.5e-4), for the bulk; P ~ z^a / Gamma(a + 1) for small z; and
// Q ~ z^(a-1) e^-z / Gamma(a) for large z. Newton's steps converge from any of
// them; the start only saves steps.
#include <cmath>

#include "distribution/chi_square_distribution.h"
#include "distribution/incomplete_gamma.h"
#include "distribution/tail.h"
#include "runtime/exceptions.h"
#include "runtime/faults.h"

namespace dist {
namespace {

constexpr int kMaxSteps = 400;

// w with 1 - Phi(w) = t, 0 < t <= 1/2, within 4.5e-4.
Extended NormalUpperQuantile(Extended t) {
    const Extended s = Sqrt(Extended(-2.0) * Log(t));
    const Extended numerator =
        Extended(2.515517) + s * (Extended(0.802853) + s * Extended(0.010328));
    const Extended denominator =
        Extended(1.0) +
        s * (Extended(1.432788) + s * (Extended(0.189269) + s * Extended(0.001308)));
    return s - numerator / denominator;
}

Extended Start(Extended a, Extended t, bool upper) {
    const Extended nu = Extended(2.0) * a;
    const Extended w = NormalUpperQuantile(t);
    const Extended ninth = Extended(2.0) / (Extended(9.0) * nu);
    const Extended base = Extended(1.0) - ninth + (upper ? w : -w) * Sqrt(ninth);
    const Extended cube_start = base > Extended(0.0) ? a * base * base * base : Extended(0.0);
    if (upper) {
        // z = -ln(t Gamma(a)) + (a - 1) ln z, a few times over.
        Extended z = Extended(1.0) - Log(t);
        if (z < a) z = a;
        const Extended constant = -(Log(t) + rt::LogGamma(a));
        for (int i = 0; i < 4; ++i) z = constant + (a - Extended(1.0)) * Log(z);
        if (cube_start > Extended(0.0) && cube_start > z) return cube_start;
        return z > Extended(0.0) ? z : a;
    }
    const Extended small = rt::Exp((Log(t) + rt::LogGamma(a + Extended(1.0))) / a);
    if (cube_start > Extended(0.0) && (a > Extended(0.5) || small > a * Extended(0.5))) {
        return cube_start;
    }
    return small;
}

// z with T(a, z) = t, 0 < t <= 1/2.
Extended Solve(Extended a, Extended t, bool upper) {
    const Extended log_t = Log(t);
    Extended z = Start(a, t, upper);
    if (!(z > Extended(0.0))) return z;  // below the extended range: 0
    Extended low(0.0);
    Extended high(0.0);  // 0: no upper end yet
    const Extended tolerance = Extended(4.0) * Precision<Extended>::Unit();
    for (int step = 0; step < kMaxSteps; ++step) {
        const Extended value = IncompleteGamma(a, z, upper).value;
        Extended next(0.0);
        bool bisect = !(value > Extended(0.0));
        if (!bisect) {
            const Extended g = Log(value) - log_t;
            // T too large: z lies below the root for Q, above it for P.
            if ((g > Extended(0.0)) == upper) {
                low = z;
            } else {
                high = z;
            }
            if (g == Extended(0.0)) return z;
            const Extended density = rt::Exp(LogPrefactor(a, z, false).value) / z;
            if (density > Extended(0.0)) {
                const Extended move = g * value / density;
                next = upper ? z + move : z - move;
            }
            bisect = !(next > low) || (high > Extended(0.0) && !(next < high));
            if (!bisect && Abs(next - z) <= z * tolerance) return next;
        } else if (upper) {
            high = z;  // the tail underflowed: far beyond the root
        } else {
            low = z;
        }
        if (bisect) {
            if (high > Extended(0.0)) {
                next = low > Extended(0.0) && high > low * Extended(4.0)
                           ? Sqrt(low * high)
                           : (low + high) * Extended(0.5);
            } else {
                next = z * Extended(4.0);
            }
            if (low == Extended(0.0) && high > Extended(0.0) && next == high * Extended(0.5)) {
                next = high * Extended(0.25);
            }
        }
        z = next;
    }
    return z;
}

void CheckProbability(double p) {
    if (!(p >= 4.9406564584124654e-324 && p <= 1)) rt::RaiseInvalidOp();
}

// x with the tail `upper` at `probability`.
double Quantile(double probability, double nu, bool upper) {
    CheckDegreesOfFreedom(nu);
    CheckProbability(probability);
    const Extended a = Extended(nu) * Extended(0.5);
    const Extended p(probability);
    const bool swap = p > Extended(0.5);
    const Extended t = swap ? Extended(1.0) - p : p;
    const Extended z = Solve(a, t, swap ? !upper : upper);
    return ToDouble(z * Extended(2.0));
}

}  // namespace

double UpperQuantile(double alpha, double nu) {
    if (alpha == 1) {
        CheckDegreesOfFreedom(nu);
        return 0;
    }
    return Quantile(alpha, nu, true);
}

double LowerQuantile(double p, double nu) {
    if (p == 1) {
        CheckDegreesOfFreedom(nu);
        return HUGE_VAL;
    }
    return Quantile(p, nu, false);
}

}  // namespace dist
