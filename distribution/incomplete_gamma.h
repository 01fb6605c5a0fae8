// The regularised incomplete gamma functions P(a, z) and Q(a, z), formed in
// a number type Real (rt::Extended for the fast path, rt::ExtendedPair for
// the precise one) with a bound of their relative error, in units of
// Precision<Real>::Unit() (2^-63 for extended, whose operations round by
// half a unit):
//   - z < a + 1: P from its power series, Q = 1 - P (for a <= 2^-10 Q from
//     ln Gamma(1 + a) and e^y - 1 instead, which 1 - P would cancel);
//   - z >= a + 1: Q from Legendre's continued fraction, P = 1 - Q;
//   - the factor z^a e^-z / Gamma(a) from ln z and ln Gamma(a) as pairs for
//     a < 8, and for a >= 8 as sqrt(a / 2pi) e^(a (ln(1 + eta) - eta) - S(a)),
//     eta = (z - a) / a, S(a) Stirling's remainder, free of the cancellation
//     of a ln z - z against ln Gamma(a), which both grow like a ln a.
// Each bound below is the sum of the roundings a step can make, and is held
// against MPFR in tests/distribution/distribution_accuracy_test.cpp.
#pragma once

#include <cmath>
#include <type_traits>

#include "runtime/extended.h"
#include "runtime/extended_log.h"
#include "runtime/extended_pair.h"
#include "runtime/extended_pair_constants.h"
#include "runtime/log_gamma.h"

namespace dist {

using rt::Extended;
using rt::ExtendedPair;

template <typename Real>
struct Precision;

// Each operation of rt::Extended rounds by at most half a unit of 2^-63.
template <>
struct Precision<Extended> {
    static Extended Unit() { return Extended::FromBits({0x8000000000000000, 16383 - 63}); }
    static Extended Approximate(Extended x) { return x; }
    static Extended Log1pMinusX(Extended x) { return rt::Log1pMinusX(x); }
    static Extended InverseTwoPi() { return ToExtended(rt::pair_constants::kInverse2Pi); }
    // a (ln(1 + eta) - eta)'s units of itself for -1/2 <= eta < 9/16.
    static constexpr double kNearUnits = 4;
};

// The pair operations, e^x, ln x and ln Gamma keep their errors below
// 2^-115 relative, or absolute where ln x and ln Gamma state so.
template <>
struct Precision<ExtendedPair> {
    static Extended Unit() { return Extended::FromBits({0x8000000000000000, 16383 - 115}); }
    static Extended Approximate(ExtendedPair x) { return ToExtended(x); }
    // ln(1 + x) - x with an absolute error of 2^-115 (1 + |ln(1 + x)|): the
    // callers multiply it by a <= 5 * 10^6 < 2^23 and need it absolutely.
    static ExtendedPair Log1pMinusX(ExtendedPair x) { return Log(ExtendedPair(1.0) + x) - x; }
    static ExtendedPair InverseTwoPi() { return rt::pair_constants::kInverse2Pi; }
    static constexpr double kNearUnits = 5;
};

// A value with its relative error bound in units of Precision<Real>::Unit().
template <typename Real>
struct Bounded {
    Real value;
    Extended units;
    Extended low{};  // for a logarithm: a part below value's last place
};

// From this shape up the factor z^a e^-z / Gamma(a) is formed from
// Stirling's remainder rather than ln Gamma.
inline constexpr double kLargeShape = 8;

// A bound that no rounding test passes: the value is not known.
inline const Extended kUnknown = Extended::FromBits({0x8000000000000000, 16383 + 200});

inline Extended Magnitude(Extended x) { return Abs(x); }
inline Extended Magnitude(ExtendedPair x) { return Abs(x.hi); }

// The parts of the factor that depend on the shape alone, for a >= 8.
template <typename Real>
struct ShapeTerms {
    Real shape;
    Real half_log;  // ln(a / 2pi) / 2
    Real stirling;  // S(a)
    Real log_a;     // only when has_log_a
    bool has_log_a;
};

inline bool SameShape(Extended a, Extended b) { return a == b; }
inline bool SameShape(ExtendedPair a, ExtendedPair b) { return a.hi == b.hi && a.lo == b.lo; }

// The shape's parts, kept for the last shape asked for: the quantile's steps
// ask for one shape again and again. The same values as formed afresh.
template <typename Real>
const ShapeTerms<Real>& TermsOfShape(Real a, bool with_log_a) {
    using P = Precision<Real>;
    thread_local ShapeTerms<Real> last{Real(0.0), Real(0.0), Real(0.0), Real(0.0), false};
    if (!SameShape(last.shape, a)) {
        last = {a, Real(0.5) * Log(a * P::InverseTwoPi()), rt::StirlingRemainder(a), Real(0.0),
                false};
    }
    if (with_log_a && !last.has_log_a) {
        last.log_a = Log(a);
        last.has_log_a = true;
    }
    return last;
}

// ln Gamma(shape) as a pair, kept for the last shape likewise.
inline ExtendedPair LogGammaOfShape(Extended shape) {
    thread_local Extended last_shape(0.0);
    thread_local ExtendedPair last_value(0.0);
    if (!(last_shape == shape)) {
        last_value = rt::LogGammaAsPair(shape);
        last_shape = shape;
    }
    return last_value;
}

// ln(z^a e^-z / Gamma(a)), or with Gamma(a + 1) when `lower`, with its
// absolute error bound in units.
template <typename Real>
Bounded<Real> LogPrefactor(Real a, Real z, bool lower) {
    using P = Precision<Real>;
    if (a >= Real(kLargeShape)) {
        // eta = (z - a) / a has one rounding besides the difference's, and
        // a (ln(1 + eta) - eta) grows its relative error by at most 2:
        // 2 units of |a (ln(1 + eta) - eta)|, plus the form's own (2 units
        // for -1/2 <= eta < 9/16, 5 beyond; below -1/2, ln(z / a) - eta) and
        // the product's half: 5 or 8 units of it; the rest, ln(a / 2pi) / 2,
        // S(a) and ln a, 4 units of theirs. In extended, for -1/2 <= eta <
        // 9/16, z - a is exact (a/2 <= z <= 2a) and the quotient's half unit
        // grows by eta^2 / ((1 + eta) |ln(1 + eta) - eta|) <= 2.59 (at
        // eta = -1/2; 2 at 0): 1.3 units, with the form's 2 and the
        // product's half 3.8, counted as 4 (Precision::kNearUnits).
        const Real eta = (z - a) / a;
        const bool near = !(eta < Real(-0.5)) && eta < Real(0.5625);
        const Real deviation = eta < Real(-0.5) ? Log(z / a) - eta : P::Log1pMinusX(eta);
        const Real scaled = a * deviation;
        const ShapeTerms<Real>& terms = TermsOfShape(a, lower);
        Real log = scaled + terms.half_log - terms.stirling;
        Extended rest = Magnitude(terms.half_log) + Extended(1.0);
        if (lower) {
            log = log - terms.log_a;
            rest = rest + Magnitude(terms.log_a);
        }
        return {log,
                Extended(near ? P::kNearUnits : 8.0) * Magnitude(scaled) + Extended(4.0) * rest};
    }
    const Real shape = lower ? a + Real(1.0) : a;
    if constexpr (std::is_same_v<Real, Extended>) {
        // a ln z - z - ln Gamma as a pair from ln z and ln Gamma as pairs:
        // ln z within 2^-65 (a/4 units once times a < 8), ln Gamma within
        // 2^-65 (shape + 12), the product and the sums exact as pairs but
        // for 2^-118; kept as value + low, which the exponential takes.
        const ExtendedPair log_z = rt::LogAsPair(z);
        const ExtendedPair product = rt::TwoProduct(a, log_z.hi);
        const ExtendedPair power = {product.hi, product.lo + a * log_z.lo};
        const ExtendedPair log = power - ExtendedPair(z) - LogGammaOfShape(shape);
        return {log.hi, (a + shape + Extended(12.0)) * Extended(0.25) + Extended(1.0), log.lo};
    } else {
        // ln Gamma within 2^-118 (|ln Gamma| + 4 |ln a| + 64), a few
        // units of this format; the power and the sums 2 units of each term.
        const Real log_gamma = rt::LogGamma(shape);
        const Real power = a * Log(z);
        const Extended units =
            Extended(2.0) * (Magnitude(power) + Magnitude(z) + Magnitude(log_gamma)) +
            Extended(4.0) * Magnitude(Log(shape)) + Extended(64.0);
        return {power - z - log_gamma, units};
    }
}

// sum over n >= 0 of z^n / ((a + 1) ... (a + n)) for z < a + 1. Term n is
// formed with 3 roundings per step (a + n, the product, the quotient), so
// within 1.5 n units; the sum of their errors, 1.5 * sum of n t_n, is kept
// as it runs. The terms fall (z / (a + n) < 1), so each sum is Dekker's exact
// one with its rounding carried in `carry`, which adds a unit; the terms
// left out are below the last one times 1 / (1 - z / (a + n + 1)), which the
// loop keeps below one unit of the sum.
template <typename Real>
Bounded<Real> LowerSeries(Real a, Real z) {
    const Extended unit = Precision<Real>::Unit();
    Real sum = Real(1.0);
    Real carry = Real(0.0);
    Real term = Real(1.0);
    Real denominator = a;
    Extended count(0.0);
    Extended weighted(0.0);  // sum of n t_n, in extended: a bound needs no more
    for (;;) {
        denominator = denominator + Real(1.0);
        term = term * z / denominator;
        const Real next = sum + term;
        carry = carry + (term - (next - sum));
        sum = next;
        count = count + Extended(1.0);
        weighted = weighted + count * Precision<Real>::Approximate(term);
        // The test needs no more than the extended values.
        const Extended next_ratio = Precision<Real>::Approximate(z) /
                                    (Precision<Real>::Approximate(denominator) + Extended(1.0));
        if (Magnitude(term) < Magnitude(sum) * unit * Abs(Extended(1.0) - next_ratio)) break;
    }
    const Real total = sum + carry;
    const Extended units =
        Extended(1.5) * weighted / Precision<Real>::Approximate(total) + Extended(3.0);
    return {total, units};
}

// Legendre's continued fraction for Gamma(a, z) e^z z^-a, z >= a + 1,
//   1 / (b_0 + a_1 / (b_1 + a_2 / (b_2 + ...))),  a_i = -i (i - a),
//   b_i = z - a + 1 + 2i,
// by the modified Lentz method, until a step's factor is within a unit of 1;
// the convergents then agree to a unit and the rest, falling faster still,
// is counted as 2 units more.
//
// The pairs' error is counted as 2 units a step (7 roundings a step, the
// errors d and c carry from the step before damped and largely cancelling,
// as c_n d_n telescopes to A_n B_(n-1) / (A_(n-1) B_n)), which in their
// units is far more than needed and which MPFR confirms.
//
// In extended, the same N terms are then summed again backwards,
// u_N = b_N, u_k = b_k + a_(k+1) / u_(k+1), h = 1 / u_0, with a running
// bound e_k of u_k's relative error in units: b_k within 1.5 (z - a, + 1,
// + 2k), a_(k+1) within 1, the quotient 0.5 more plus e_(k+1), the sum 0.5:
//   e_k = (1.5 |b_k| + (1.5 + e_(k+1)) |q_k|) / |u_k| + 0.5,
// a first-order bound that follows the actual values, so that a fraction
// whose steps damp their errors is not charged for every step.
template <typename Real>
Bounded<Real> UpperFraction(Real a, Real z) {
    const Extended unit = Precision<Real>::Unit();
    const Real tiny = Real(Extended::FromBits({0x8000000000000000, 100}));
    const Real base = (z - a) + Real(1.0);
    Real b = base;
    Real c = Real(1.0) / tiny;
    Real d = Real(1.0) / b;
    Real h = d;
    Extended count(0.0);
    // i counts in extended: a whole number, exact there, and the same pair.
    for (Extended step(1.0);; step = step + Extended(1.0)) {
        const Real i = Real(step);
        const Real an = -(i * (i - a));
        b = b + Real(2.0);
        d = an * d + b;
        if (Magnitude(d) < Magnitude(tiny)) d = tiny;
        c = b + an / c;
        if (Magnitude(c) < Magnitude(tiny)) c = tiny;
        d = Real(1.0) / d;
        const Real factor = d * c;
        h = h * factor;
        count = count + Extended(1.0);
        if (Magnitude(factor - Real(1.0)) < unit) break;
    }
    if constexpr (!std::is_same_v<Real, Extended>) {
        return {h, Extended(2.0) * count + Extended(4.0)};
    } else {
        Extended k = count;
        Extended u = base + Extended(2.0) * k;
        Extended error(1.5);
        while (k > Extended(0.0)) {
            const Extended i = k;
            k = k - Extended(1.0);
            const Extended q = -(i * (i - a)) / u;
            const Extended b_k = base + Extended(2.0) * k;
            const Extended next = b_k + q;
            if (!(Abs(next) > Extended(0.0))) return {h, kUnknown};
            error = (Extended(1.5) * Abs(b_k) + (Extended(1.5) + error) * Abs(q)) / Abs(next) +
                    Extended(0.5);
            u = next;
        }
        return {Extended(1.0) / u, error + Extended(0.5) + Extended(2.0)};
    }
}

// ln(z^a e^-z / Gamma(a)) and e^ of its value.
template <typename Real>
struct UpperFactor {
    Bounded<Real> log;
    Real exp;
};

// The upper factor, kept in extended for the last (a, z): the quantile's
// step asks for it again for the density after the tail. The same values as
// formed afresh.
template <typename Real>
UpperFactor<Real> UpperPrefactor(Real a, Real z) {
    if constexpr (std::is_same_v<Real, Extended>) {
        thread_local Extended last_a(0.0);  // no shape is 0: nothing kept yet
        thread_local Extended last_z(0.0);
        thread_local UpperFactor<Extended> last{};
        if (!(last_a == a && last_z == z)) {
            const Bounded<Extended> log = LogPrefactor(a, z, false);
            last = {log, Exp(log.value)};
            last_a = a;
            last_z = z;
        }
        return last;
    } else {
        const Bounded<Real> log = LogPrefactor(a, z, false);
        return {log, Exp(log.value)};
    }
}

// e^log * factor with the bounds of both, plus the exponential's and the
// product's roundings; `exp` is e^log.value.
template <typename Real>
Bounded<Real> ScaledExp(const Bounded<Real>& log, Real exp, const Bounded<Real>& factor) {
    Real scale = exp;
    if (log.low != Extended(0.0)) scale = scale * (Real(1.0) + Real(log.low));
    return {scale * factor.value, log.units + factor.units + Extended(2.0)};
}

template <typename Real>
Bounded<Real> ScaledExp(const Bounded<Real>& log, const Bounded<Real>& factor) {
    return ScaledExp(log, Exp(log.value), factor);
}

// 1 - t for t < 1, its bound grown by t / (1 - t).
template <typename Real>
Bounded<Real> Complement(const Bounded<Real>& t) {
    const Real complement = Real(1.0) - t.value;
    const Extended approximate = Precision<Real>::Approximate(complement);
    if (!(approximate > Extended(0.0))) return {complement, kUnknown};
    const Extended ratio = Precision<Real>::Approximate(t.value) / approximate;
    return {complement, t.units * ratio * Extended(1.01) + Extended(2.0)};
}

// e^y - 1 with full relative accuracy: Taylor's series below 1/2, each
// term from the last with 2 roundings; beyond, e^y - 1 cancels by less
// than 2.6 times.
template <typename Real>
Bounded<Real> Expm1(Real y) {
    const Extended unit = Precision<Real>::Unit();
    if (Magnitude(y) >= Extended(0.5)) return {Exp(y) - Real(1.0), Extended(4.0)};
    Real sum = y;
    Real term = y;
    Extended count(1.0);
    for (Real n = Real(2.0);; n = n + Real(1.0)) {
        term = term * y / n;
        sum = sum + term;
        count = count + Extended(1.0);
        if (Magnitude(term) < Magnitude(sum) * unit) break;
    }
    return {sum, Extended(3.0) * count};
}

// The shapes below which Q(a, z) for z < a + 1 is not 1 - P, which would
// cancel all but the last 10 bits: Q is 1 - a^z/Gamma(1 + a) + the rest of
// P's series,
//   Q = -(e^y - 1) + e^y J,  y = a ln z - ln Gamma(1 + a),
//   J = a * sum over n >= 1 of (-1)^(n+1) z^n / (n! (a + n)),
// the two parts of the same sign but where z is near 0.56 (then the first
// is small), and J an alternating series whose terms fall from z <= 1.001.
inline Extended SmallShape() { return Extended::FromBits({0x8000000000000000, 16383 - 10}); }

template <typename Real>
Bounded<Real> UpperAtSmallShape(Real a, Real z) {
    const Extended unit = Precision<Real>::Unit();
    const Real log_gamma = rt::LogGammaOnePlus(a);
    const Real power = a * Log(z);
    const Real y = power - log_gamma;
    if (!(Magnitude(y) > Extended(0.0))) return {y, kUnknown};
    const Bounded<Real> expm1 = Expm1(y);
    // y's error: 2 units of a ln z, 4 of ln Gamma(1 + a), 1 of y.
    const Extended y_units =
        (Extended(2.0) * Magnitude(power) + Extended(4.0) * Magnitude(log_gamma)) / Magnitude(y) +
        Extended(1.0);
    Real sum = Real(0.0);
    Real power_term = Real(1.0);  // z^n / n!
    Extended count(0.0);
    bool add = true;
    for (Real n = Real(1.0);; n = n + Real(1.0)) {
        power_term = power_term * z / n;
        const Real term = power_term / (a + n);
        sum = add ? sum + term : sum - term;
        add = !add;
        count = count + Extended(1.0);
        if (Magnitude(term) < Magnitude(sum) * unit) break;
    }
    const Real j = a * sum;
    const Real e = Real(1.0) + expm1.value;
    const Real first = -expm1.value;
    const Real second = e * j;
    const Real q = first + second;
    const Extended first_units = y_units + expm1.units;
    const Extended second_units = Extended(4.0) * count + Extended(4.0);
    const Extended magnitude_q = Magnitude(q);
    if (!(magnitude_q > Extended(0.0))) return {q, kUnknown};
    return {q, (Magnitude(first) * first_units + Magnitude(second) * second_units) / magnitude_q +
                   Extended(2.0)};
}

// The whole shapes up to which Q(a, z) is the Poisson sum below, and the z
// up to which its terms stay in range (2000^99 < 2^1097; beyond, Q is below
// e^-1200, far under any double).
inline constexpr double kLargestWholeShape = 100;
inline constexpr double kWholeShapeLargestZ = 2000;

inline bool IsWholeShape(Extended a) {
    const double d = ToDouble(a);
    return d <= kLargestWholeShape && d == std::floor(d) && Extended(d) == a;
}

// Q(a, z) = e^-z * sum over k < a of z^k / k! for whole a: each term from
// the last with 2 roundings (k is exact), so term k within k units, and the
// positive sum half a unit per term; e^-z within half a unit (extended: it
// is correctly rounded), the product another half.
template <typename Real>
Bounded<Real> UpperAtWholeShape(Real a, Real z) {
    Real sum = Real(1.0);
    Real term = Real(1.0);
    for (Real k = Real(1.0); k < a; k = k + Real(1.0)) {
        term = term * z / k;
        sum = sum + term;
    }
    return {Exp(-z) * sum, Extended(1.5) * Precision<Real>::Approximate(a) + Extended(2.0)};
}

// Q(a, z) (upper) or P(a, z) (lower) for a > 0, z > 0 finite.
template <typename Real>
Bounded<Real> IncompleteGamma(Real a, Real z, bool upper) {
    const Extended approximate_a = Precision<Real>::Approximate(a);
    if (IsWholeShape(approximate_a) && z <= Real(kWholeShapeLargestZ) &&
        (upper || !(z < a + Real(1.0)))) {
        const Bounded<Real> q = UpperAtWholeShape(a, z);
        return upper ? q : Complement(q);
    }
    if (upper && z < a + Real(1.0) && a <= Real(SmallShape())) return UpperAtSmallShape(a, z);
    if (z < a + Real(1.0)) {
        const Bounded<Real> p = ScaledExp(LogPrefactor(a, z, true), LowerSeries(a, z));
        return upper ? Complement(p) : p;
    }
    const UpperFactor<Real> factor = UpperPrefactor(a, z);
    const Bounded<Real> q = ScaledExp(factor.log, factor.exp, UpperFraction(a, z));
    return upper ? q : Complement(q);
}

}  // namespace dist
