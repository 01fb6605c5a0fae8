// ln x = k ln2 + ln(1 + f): x = 1 + f itself in [1/2, 25/16), elsewhere
// x = 2^k (1 + f) with 1 + f in [sqrt(1/2), sqrt 2), where k ln2 and
// ln(1 + f) never cancel by more than a third (ln2 + ln(25/32) > 0.44).
//
// For -1/2 <= f < 9/16, with s = f / (2 + f), z = s^2 <= 1/9:
//   ln(1 + f) = 2 atanh s = f - (h - s (h + R)),  h = f^2/2,
//   R = sum over k >= 1 of 2 z^k / (2k + 1),
// since 2s = f - h + s h. R is summed to z^21; the next term is below
// 2 z^22 / 45 < 2^-74 of R's first, far below 2^-64 of ln(1 + f).
//
// Error of ln(1 + f), in units of the last place u of the result r:
//   f is exact (1 + f is within a factor of 2 of 1) and so is h, as a pair
//   (the rounding of h would be the largest error). s has two roundings
//   (2 + f, the quotient) and s (h + R) <= 0.2 |f| three more, under
//   1 * 2^-64 |f| in the worst case; the two inner sums round by half a unit
//   of numbers below 0.35 |f|, 0.35 * 2^-64 |f|; with |f| <= 1.45 |r| that
//   counts to 1.4 u before the last rounding, 1.9 u with it. The worst cases
//   do not meet: MPFR measures the whole, final rounding included, under
//   0.9 u over the domain (tests/core/extended_log_test.cpp, which fails at
//   1 u), and the callers rely on under 1 u: faithful.
// With k != 0, the error of ln(1 + f) is at most a third of the result's
// unit; k ln2_hi is exact (ln2_hi has 48 bits, |k| < 2^15), ln2_lo's part
// adds under 2^-110: within 1 u in all.
#include "runtime/extended_log.h"

#include <cstdint>

#include "runtime/extended_bits.h"
#include "runtime/extended_pair.h"
#include "runtime/extended_pair_constants.h"

namespace rt {
namespace {

// ln 2 = kLn2High + kLn2Low: the high part has 48 significant bits, the low
// part is ln 2 - kLn2High rounded (runtime/extended_pair_constants.py).
const Extended kLn2High = Extended::FromBits({0xB17217F7D1CF0000, 0x3FFE});
const Extended kLn2Low = Extended::FromBits({0xF35793C7673007E6, 0x3FCD});
const Extended kSqrtHalf = Extended::FromBits({0xB504F333F9DE6484, 0x3FFE});

constexpr int kAtanhTerms = 21;

// 2 / (2k + 1) for k = 1..21, each rounded once.
struct AtanhCoefficients {
    Extended c[kAtanhTerms];
    AtanhCoefficients() {
        for (int k = 1; k <= kAtanhTerms; ++k) {
            c[k - 1] = Extended(2.0) / Extended(std::int32_t{2 * k + 1});
        }
    }
};
const AtanhCoefficients kAtanh;

struct Reduced {
    Extended f;
    std::int32_t k;
};

// x = 2^k (1 + f) with 1 + f in [sqrt(1/2), sqrt 2); x finite and > 0.
Reduced Reduce(Extended x, bool keep_near_one = true) {
    ExtendedBits bits = x.Bits();
    std::int32_t k = 0;
    if ((bits.sign_exponent & kExtendedExponentMask) == 0) {  // denormal: scale by 2^64
        bits = (x * Extended::FromBits({0x8000000000000000, kExtendedBias + 64})).Bits();
        k = -64;
    }
    k += (bits.sign_exponent & kExtendedExponentMask) - kExtendedBias;
    // Within [1/2, 25/16) no reduction: 2^k and 1 + f on either side of 1
    // would cancel.
    if (keep_near_one && x >= Extended(0.5) && x < Extended(1.5625)) {
        return {x - Extended(1.0), 0};
    }
    bits.sign_exponent = kExtendedBias;  // now in [1, 2)
    Extended m = Extended::FromBits(bits);
    if (m * Extended(0.5) >= kSqrtHalf) {
        m = m * Extended(0.5);
        ++k;
    }
    return {m - Extended(1.0), k};
}

// The two parts of ln(1 + f) for -1/2 <= f < 9/16: ln(1 + f) = f - inner.
Extended Inner(Extended f) {
    const Extended s = f / (Extended(2.0) + f);
    const Extended z = s * s;
    Extended r = kAtanh.c[kAtanhTerms - 1];
    for (int i = kAtanhTerms - 2; i >= 0; --i) r = kAtanh.c[i] + z * r;
    r = z * r;
    // h = f^2/2 exactly as a pair: its rounding would be the largest error.
    const ExtendedPair square = TwoProduct(f, f);
    const Extended h = Extended(0.5) * square.hi;
    const Extended h_low = Extended(0.5) * square.lo;
    return (h - s * (h + r)) + h_low;
}

bool IsSmall(Extended x) { return x >= Extended(-0.5) && x < Extended(0.5625); }

}  // namespace

Extended Log(Extended x) {
    if (!(x > Extended(0.0))) RaiseInvalidOp();
    const Reduced r = Reduce(x);
    const Extended inner = Inner(r.f);
    if (r.k == 0) return r.f - inner;
    const Extended k(r.k);
    return k * kLn2High + ((r.f - inner) + k * kLn2Low);
}

ExtendedPair LogAsPair(Extended x) {
    if (!(x > Extended(0.0))) RaiseInvalidOp();
    const Reduced r = Reduce(x, false);
    const Extended log_m = r.f - Inner(r.f);
    if (r.k == 0) return ExtendedPair(log_m);
    const Extended k(r.k);
    const ExtendedPair k_ln2 = TwoProduct(k, pair_constants::kLn2.hi);
    const ExtendedPair scaled = {k_ln2.hi, k_ln2.lo + k * pair_constants::kLn2.lo};
    return scaled + ExtendedPair(log_m);
}

Extended Log1p(Extended x) {
    if (!(x > Extended(-1.0))) RaiseInvalidOp();
    if (IsSmall(x)) return x - Inner(x);
    // u = 1 + x rounded; ln(1 + x) = ln u + (x - (u - 1)) / u, the
    // correction being exact to first order and below 2^-64 of ln u.
    const Extended u = Extended(1.0) + x;
    const Extended correction = (x - (u - Extended(1.0))) / u;
    return Log(u) + correction;
}

Extended Log1pMinusX(Extended x) {
    if (!(x > Extended(-1.0))) RaiseInvalidOp();
    if (IsSmall(x)) return -Inner(x);
    return Log1p(x) - x;
}

}  // namespace rt
