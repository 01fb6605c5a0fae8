// Stirling's series: ln Gamma(a) = (a - 1/2) ln a - a + ln(2 pi)/2 + S(a),
//   S(a) = sum over k >= 1 of B_2k / (2k (2k - 1) a^(2k - 1)),
// whose terms first fall and then grow; its remainder after K terms is below
// the first term left out while they fall (up to k near pi a). At a >= 8
// fifteen terms leave under 2^-67.6 (the fifteenth,
// B_30 / (30 * 29 * 8^29), is 2^-67.6 and the next smaller); at a >= 40
// they leave under 2^-144. Below those, ln Gamma(a) = ln Gamma(a + n) -
// ln(a (a + 1) ... (a + n - 1)), the product rounded n times.
#include "runtime/log_gamma.h"

#include <cstdint>

#include "runtime/extended_log.h"
#include "runtime/extended_pair_constants.h"

namespace rt {
namespace {

constexpr int kTerms = 15;

// B_2k / (2k (2k - 1)) as numerator / denominator, both exact in double.
constexpr double kNumerator[kTerms] = {1,     -1,         1,      -1,          1,
                                       -691,  1,          -3617,  43867,       -174611,
                                       77683, -236364091, 657931, -3392780147, 1723168255201};
constexpr double kDenominator[kTerms] = {12,     360,     1260,   1680,   1188,
                                         360360, 156,     122400, 244188, 125400,
                                         5796,   1506960, 300,    93960,  2492028};

template <typename Real>
struct StirlingCoefficients {
    Real c[kTerms];
    StirlingCoefficients() {
        for (int k = 0; k < kTerms; ++k) c[k] = Real(kNumerator[k]) / Real(kDenominator[k]);
    }
};

// S(a) from its first `terms` terms, by Horner's rule in 1/a^2.
template <typename Real>
Real StirlingSum(Real a, int terms) {
    static const StirlingCoefficients<Real> kCoefficients;
    const Real inverse = Real(1.0) / a;
    const Real inverse_square = inverse * inverse;
    Real sum = kCoefficients.c[terms - 1];
    for (int k = terms - 2; k >= 0; --k) sum = kCoefficients.c[k] + inverse_square * sum;
    return sum * inverse;
}

template <typename Real>
Real StirlingMain(Real a, Real half_ln_2pi) {
    return (a - Real(0.5)) * Log(a) - a + half_ln_2pi;
}

// ln Gamma(a) for a > 0 with Stirling's series from `from` up.
ExtendedPair LogGammaFrom(ExtendedPair a, double from, int terms) {
    ExtendedPair product(1.0);
    ExtendedPair shifted = a;
    bool shifts = false;
    while (shifted < ExtendedPair(from)) {
        product = product * shifted;
        shifted = shifted + ExtendedPair(1.0);
        shifts = true;
    }
    ExtendedPair result =
        StirlingMain(shifted, pair_constants::kHalfLn2Pi) + StirlingSum(shifted, terms);
    if (shifts) result = result - Log(product);
    return result;
}

// sum over k of c_k a^k by Horner's rule; the terms fall by 2^-10 each,
// so the sum's rounding stays within 2 units of its first term.
template <typename Real>
Real OnePlusSeries(Real a, Real (*coefficient)(int)) {
    constexpr int kCount = 14;
    Real sum = coefficient(kCount - 1);
    for (int k = kCount - 2; k >= 0; --k) sum = coefficient(k) + a * sum;
    return a * sum;
}

constexpr double kExtendedFrom = 8;
constexpr int kExtendedTerms = kTerms;
constexpr double kPairFrom = 40;

}  // namespace

Extended StirlingRemainder(Extended a) { return StirlingSum(a, kExtendedTerms); }

ExtendedPair LogGammaAsPair(Extended a) {
    if (!(a > Extended(0.0))) RaiseInvalidOp();
    // a + k and the product of them exactly as pairs: ln Gamma(a + n) and
    // the logarithm of the product must be of the same numbers.
    ExtendedPair product(1.0);
    ExtendedPair shifted(a);
    bool shifts = false;
    while (shifted.hi < Extended(kExtendedFrom)) {
        product = product * shifted;
        shifted = shifted + ExtendedPair(1.0);
        shifts = true;
    }
    const ExtendedPair log_shifted = LogAsPair(shifted.hi) + ExtendedPair(shifted.lo / shifted.hi);
    ExtendedPair result = (shifted - ExtendedPair(0.5)) * log_shifted - shifted +
                          pair_constants::kHalfLn2Pi +
                          ExtendedPair(StirlingSum(shifted.hi, kExtendedTerms));
    if (shifts) {
        result = result - LogAsPair(product.hi) - ExtendedPair(product.lo / product.hi);
    }
    return result;
}

Extended LogGammaOnePlus(Extended a) {
    return OnePlusSeries<Extended>(
        a, [](int k) { return ToExtended(pair_constants::kLogGammaOnePlusSeries[k]); });
}

ExtendedPair LogGammaOnePlus(ExtendedPair a) {
    return OnePlusSeries<ExtendedPair>(
        a, [](int k) { return pair_constants::kLogGammaOnePlusSeries[k]; });
}

ExtendedPair StirlingRemainder(ExtendedPair a) {
    if (a >= ExtendedPair(kPairFrom)) return StirlingSum(a, kTerms);
    return LogGamma(a) - StirlingMain(a, pair_constants::kHalfLn2Pi);
}

ExtendedPair LogGamma(ExtendedPair a) {
    if (!(a > ExtendedPair(0.0))) RaiseInvalidOp();
    return LogGammaFrom(a, kPairFrom, kTerms);
}

}  // namespace rt
