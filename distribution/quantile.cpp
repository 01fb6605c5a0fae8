// The quantiles: z = x/2 with Q(a, z) or P(a, z) equal to a target t <= 1/2
// (the other tail's 1 - t is exact), by Newton's method on
// g(u) = ln T(e^u) - ln t in u = ln z, whose steps are g T / (z f) with f the
// density z^(a-1) e^-z / Gamma(a): in ln z both P ~ z^a near 0 and the slow
// Q ~ -a ln z of tiny a are near straight lines. The steps stay inside a
// bracket that every evaluation narrows; a step out of it, or longer than
// 8, is replaced by the bracket's geometric middle (or a step of e^8).
//
// The start: Wilson and Hilferty's cube, x = nu (1 - 2/(9 nu) + w sqrt(2/(9 nu)))^3
// with w the normal quantile of t (Abramowitz and Stegun 26.2.23, within
// 4.5e-4), for the bulk; P ~ z^a / Gamma(a + 1) for small z; and
// Q ~ z^(a-1) e^-z / Gamma(a) for large z. Newton's steps converge from any of
// them; the start only saves steps.
#include <cmath>

#include "distribution/chi_square_distribution.h"
#include "distribution/correct_rounding.h"
#include "distribution/incomplete_gamma.h"
#include "distribution/tail.h"
#include "runtime/exceptions.h"
#include "runtime/extended_log.h"
#include "runtime/faults.h"
#include "runtime/log_gamma.h"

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
    if (upper && a < Extended(1.0)) {
        // Q = 1 - P, P ~ z^a / Gamma(a + 1) for small z.
        const Extended log_gamma =
            a <= SmallShape() ? rt::LogGammaOnePlus(a) : rt::LogGamma(a + Extended(1.0));
        const Extended small = rt::Exp((rt::Log1p(-t) + log_gamma) / a);
        if (small < Extended(0.5)) return small;
    }
    if (upper) {
        // z = -ln(t Gamma(a)) + (a - 1) ln z, a few times over.
        Extended z = Extended(1.0) - Log(t);
        if (z < a) z = a;
        const Extended constant = -(Log(t) + rt::LogGamma(a));
        for (int i = 0; i < 4 && z > Extended(0.0); ++i)
            z = constant + (a - Extended(1.0)) * Log(z);
        if (cube_start > Extended(0.0) && cube_start > z) return cube_start;
        return z > Extended(0.0) ? z : a;
    }
    const Extended small = rt::Exp((Log(t) + rt::LogGamma(a + Extended(1.0))) / a);
    if (cube_start > Extended(0.0) && (a > Extended(0.5) || small > a * Extended(0.5))) {
        return cube_start;
    }
    return small;
}

// A root, and whether it is certainly within 2^-55 + 2^-61 of the exact
// one: the bound of T at the last step times the condition T / (z f), and
// the last step's own 2^-61. Then z rounded to double is within half a
// unit (at least 2^-54 of z) plus under 2^-54.9: within one unit.
struct Root {
    Extended z;
    bool certain = false;
};

bool Certain(const Bounded<Extended>& value, Extended z, Extended density) {
    const Extended condition = value.value / (z * density);
    return value.units * Precision<Extended>::Unit() * condition <=
           Extended::FromBits({0x8000000000000000, 16383 - 55});
}

// z with T(a, z) = t, 0 < t <= 1/2.
Root Solve(Extended a, Extended t, bool upper) {
    const Extended log_t = Log(t);
    Extended z = Start(a, t, upper);
    if (!(z > Extended(0.0))) return {z, true};  // below the extended range: 0
    Extended low(0.0);
    Extended high(0.0);  // 0: no upper end yet
    const Extended tolerance = Extended(4.0) * Precision<Extended>::Unit();
    const Extended max_step(8.0);
    // The last evaluation, for the certainty of the root where the steps end.
    Bounded<Extended> bounded{};
    Extended density(0.0);
    const auto at = [&](Extended root, Extended evaluated) -> Root {
        const bool known = bounded.value > Extended(0.0) && density > Extended(0.0);
        return {root, known && Certain(bounded, evaluated, density)};
    };
    for (int step = 0; step < kMaxSteps; ++step) {
        bounded = IncompleteGamma(a, z, upper);
        density = Extended(0.0);
        const Extended value = bounded.value;
        Extended next(0.0);
        bool bisect = true;
        if (!(value > Extended(0.0))) {
            // The tail underflowed: far beyond the root.
            if (upper) {
                high = z;
            } else {
                low = z;
            }
        } else {
            const Extended g = Log(value) - log_t;
            // T too large: z lies below the root for Q, above it for P.
            if ((g > Extended(0.0)) == upper) {
                low = z;
            } else {
                high = z;
            }
            density = UpperPrefactor(a, z).exp / z;
            if (g == Extended(0.0)) return at(z, z);
            if (density > Extended(0.0)) {
                Extended move = g * value / (z * density);
                if (!upper) move = -move;
                if (Abs(move) <= tolerance) return at(z * rt::Exp(move), z);
                if (Abs(move) <= max_step) {
                    next = z * rt::Exp(move);
                    bisect = !(next > low) || (high > Extended(0.0) && !(next < high));
                }
            }
        }
        if (bisect) {
            const Extended far = rt::Exp(max_step);
            if (!(high > Extended(0.0))) {
                next = z * far;
            } else if (!(low > Extended(0.0))) {
                next = high / far;
            } else {
                next = Sqrt(low) * Sqrt(high);
            }
            // The bracket has closed on z: the root is z to a unit of extended.
            if (!(next > low) || (high > Extended(0.0) && !(next < high))) return at(z, z);
        }
        z = next;
    }
    return {z};
}

// Newton's steps on the pairs' T from z, for roots that the extended T
// cannot place to a unit of double: where T is flat (tiny a, P near 1) its
// relative error becomes a far larger one of z.
ExtendedPair Refine(Extended a_extended, Extended z, Extended t_extended, bool upper) {
    const ExtendedPair a(a_extended);
    const ExtendedPair t(t_extended);
    const ExtendedPair log_t = Log(t);
    ExtendedPair root(z);
    for (int step = 0; step < 2; ++step) {
        const ExtendedPair value = IncompleteGamma(a, root, upper).value;
        if (!(value > ExtendedPair(0.0))) break;
        const ExtendedPair density = Exp(LogPrefactor(a, root, false).value) / root;
        if (!(density > ExtendedPair(0.0))) break;
        const ExtendedPair move = (Log(value) - log_t) * value / density;
        const ExtendedPair next = upper ? root + move : root - move;
        if (!(next > ExtendedPair(0.0))) break;
        root = next;
    }
    return root;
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
    const bool tail = swap ? !upper : upper;
    const Root root = Solve(a, t, tail);
    if (root.certain) return ToDouble(root.z * Extended(2.0));
    const ExtendedPair refined = Refine(a, root.z, t, tail);
    return RoundToDouble(refined * ExtendedPair(2.0));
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
