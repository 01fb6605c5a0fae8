// e^y from a 128-bit fixed-point approximation, rounded when its error bound
// keeps it clear of every rounding boundary; otherwise, for about one argument
// in 2^35, from ExpExtendedPrecise.
//
// The approximation: y = (4096 k + 64 j1 + j2) ln2/4096 + r with |r| < 2^-13.52,
// e^y = 2^k * 2^(j1/64) * 2^(j2/4096) * e^r, the powers of two from tables,
// e^r = 1 + r + r^2/2 + r^3/3! + r^4/4! + r^5/5! + r^6/6!.
//
// Its error, as absolute error of the values in [0.5, 2) before the final
// normalisation:
//   r:            y is exact at 2^-140 (|y| >= 2^-65 has its last bit at
//                 2^-128 or above) and n ln2/4096 is exact to 1 unit of
//                 2^-140 for |n| < 2^27 (ln 2 to 2^-192).
//   1 + r + r^2/2: r, r^2/2 rounded down to 2^-127 at most three times.
//   the rest:     r truncated to 2^-76 for these terms (r^2/2 * 2^-76 =
//                 2^-104.04); r/6 to 2^-77, and by its coefficient to
//                 2^-79.5, times r^2 < 2^-27.04; r^2 to 2^-90 times
//                 r/6 < 2^-16.1; the r^4 term to under 2^-116; Taylor's
//                 remainder r^7/7! < 2^-106.9: under 2^-102.69 in all.
//   2^(j/4096):   each factor to 2^-128, their product to 3 units of 2^-126:
//                 under 2^-124.
//   the product:  under 2 * 2^-102.69 + 2^-124 + 3 * 2^-126 < 2^-101.68,
// which is 2^26.32 units of the normalised significand's last place; the
// rounding test allows 2^28.
#include "runtime/extended_exp.h"

#include <cstdint>

#include "runtime/extended_exp_approximation.h"
#include "runtime/extended_exp_precise.h"
#include "runtime/extended_exp_table.h"
#include "runtime/uint128.h"

namespace rt {
namespace {

constexpr int kInfinityBiased = 0x7FFF;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

Uint128 FromParts(exp_table::Uint128Parts parts) { return (Uint128{parts.high} << 64) | parts.low; }

// a * b / 2^128, too small by less than 3.
Uint128 MulHigh(Uint128 a, Uint128 b) {
    const auto a1 = static_cast<std::uint64_t>(a >> 64);
    const auto a0 = static_cast<std::uint64_t>(a);
    const auto b1 = static_cast<std::uint64_t>(b >> 64);
    const auto b0 = static_cast<std::uint64_t>(b);
    return Uint128{a1} * b1 + ((Uint128{a1} * b0) >> 64) + ((Uint128{a0} * b1) >> 64);
}

// a * b / 2^shift rounded down, for products that fit in 127 bits.
std::int64_t MulShift(std::int64_t a, std::int64_t b, int shift) {
    return static_cast<std::int64_t>((Int128{a} * b) >> shift);
}

// 2^65 / n!, rounded to the nearest integer.
constexpr std::int64_t TaylorCoefficient(int n) {
    Int128 factorial = 1;
    for (int i = 2; i <= n; ++i) factorial *= i;
    return static_cast<std::int64_t>(((Int128{1} << 65) + factorial / 2) / factorial);
}

constexpr std::int64_t kC3 = TaylorCoefficient(3);
constexpr std::int64_t kC4 = TaylorCoefficient(4);
constexpr std::int64_t kC5 = TaylorCoefficient(5);
constexpr std::int64_t kC6 = TaylorCoefficient(6);

[[gnu::always_inline]] inline ExpApproximation Approximate(ExtendedBits y) {
    const int e = (y.sign_exponent & kExtendedExponentMask) - kExtendedBias;  // -65 to 13
    const std::uint64_t m = y.significand;
    // All ones for a negative y, for negating without a branch: the signs
    // of a run of arguments follow no pattern a processor could predict.
    const std::uint64_t negative = 0 - static_cast<std::uint64_t>(y.sign_exponent >> 15);

    // n = round(y * 4096 / ln2), with |y| * 4096/ln2 = m * kInvLn2 * 2^(e - 114);
    // it is 0 for |y| < 2^-14.
    std::int64_t n = 0;
    if (e >= -14) {
        const auto q = static_cast<std::uint64_t>((Uint128{m} * exp_table::kInvLn2) >> 64);
        n = static_cast<std::int64_t>(((((q >> (49 - e)) + 1) >> 1) ^ negative) - negative);
    }

    // R = r * 2^140 for r = y - n ln2/4096. Both terms are taken mod 2^128:
    // |R| < 2^126.5, so their wrapped difference is R itself.
    const Uint128 negative_wide = (Uint128{negative} << 64) | negative;
    const Uint128 y_fixed = ((Uint128{m} << (e + 77)) ^ negative_wide) - negative_wide;
    const Int128 n_wide = n;
    const Uint128 n_ln2 = (Uint128{static_cast<std::uint64_t>(n) * exp_table::kLn2[0]} << 64) +
                          static_cast<Uint128>(n_wide * exp_table::kLn2[1]) +
                          static_cast<Uint128>((n_wide * exp_table::kLn2[2]) >> 64);
    const auto r = static_cast<Int128>(y_fixed - n_ln2);

    // e^r * 2^127. r^2/2 * 2^127 = R^2 * 2^-154, of which R's low word
    // squared gives less than 2^-26.
    // r * 2^76, taken from the bits rather than by an arithmetic shift, which
    // lets compilers see a 64-bit number in its products.
    const auto rh =
        static_cast<std::int64_t>(static_cast<std::uint64_t>(static_cast<Uint128>(r) >> 64));
    const auto rl = static_cast<std::uint64_t>(r);
    const Int128 rh_squared = Int128{rh} * rh;  // r^2 * 2^152
    const Int128 half_square = (rh_squared >> 26) + ((Int128{rh} * rl) >> 89);
    // r^3/3! + r^4 (1/4! + r/5! + r^2/6!), no product more than three deep.
    const auto r2 = static_cast<std::int64_t>(rh_squared >> 62);                    // r^2 * 2^90
    const std::int64_t sixth = MulShift(rh, kC3, 64);                               // r/6 * 2^77
    const std::int64_t r4 = MulShift(r2, r2, 63);                                   // r^4 * 2^117
    const std::int64_t tail = kC4 + MulShift(rh, kC5, 76) + MulShift(r2, kC6, 90);  // * 2^65
    // Summed in the order the terms are ready, the last one added last.
    const Int128 sum =
        (r >> 13) + half_square + ((Int128{r2} * sixth) >> 40) + ((Int128{r4} * tail) >> 55);
    const Uint128 exp_r = (Uint128{1} << 127) + static_cast<Uint128>(sum);

    // 2^(j/4096) * 2^127, then the product * 2^126, in [2^125.99, 2^127).
    const auto j = static_cast<unsigned>(n & 4095);
    const auto k = static_cast<int>(n >> 12);
    const Uint128 power =
        MulHigh(FromParts(exp_table::kExp2Coarse[j >> 6]), FromParts(exp_table::kExp2Fine[j & 63]))
        << 1;
    const Uint128 product = MulHigh(power, exp_r);
    if ((product >> 126) == 0) [[unlikely]] {  // below 1
        return {product << 2, k - 1};
    }
    return {product << 1, k};
}

// Rounds x * 2^(exponent - 127), x in [2^127, 2^128), to the extended
// format into `result`, unless some value within `error` units of x could
// round otherwise: then it returns false. Any exponent; RoundClearOfMidpoints
// below is its fast case.
bool RoundOutsideNormalRange(Uint128 x, int exponent, std::uint64_t error, ExtendedResult& result) {
    int biased = exponent + kExtendedBias;
    if (biased >= kInfinityBiased) {
        result = {{}, Fault::kOverflow};
        return true;
    }
    int dropped = 64;  // bits of x below the significand
    if (biased <= 0) {
        dropped += 1 - biased;
        biased = 0;
    }
    // Below 2^-16447, less than half the smallest denormal.
    if (dropped > 129) {
        result = {};
        return true;
    }

    std::uint64_t significand = 0;
    bool above = false;  // above the midpoint
    Uint128 distance = 0;
    if (dropped == 129) {  // the midpoint is 2^128
        distance = -x;
    } else {
        Uint128 rest = x;
        if (dropped < 128) {
            significand = static_cast<std::uint64_t>(x >> dropped);
            rest = x & ((Uint128{1} << dropped) - 1);
        }
        const Uint128 half = Uint128{1} << (dropped - 1);
        above = rest > half;
        distance = above ? rest - half : half - rest;
    }
    if (distance <= error) return false;

    if (above) {
        ++significand;
        if (significand == 0) {  // carried out: the next power of two
            significand = kIntegerBit;
            if (++biased == kInfinityBiased) {
                result = {{}, Fault::kOverflow};
                return true;
            }
        } else if (biased == 0 && significand == kIntegerBit) {
            biased = 1;  // a denormal rounded up to the smallest normal number
        }
    }
    result = {{significand, static_cast<std::uint16_t>(biased)}};
    return true;
}

// The same, kept short and without a branch on the bits below the
// significand for results in the normal range that stay in their binade.
inline bool RoundClearOfMidpoints(Uint128 x, int exponent, std::uint64_t error,
                                  ExtendedResult& result) {
    const int biased = exponent + kExtendedBias;
    if (biased <= 0 || biased >= kInfinityBiased) [[unlikely]] {
        return RoundOutsideNormalRange(x, exponent, error, result);
    }
    // The bits below the significand less the midpoint, 2^63, and their
    // magnitude, by masks: a branch on the sign would go either way at
    // random.
    const std::uint64_t rest = static_cast<std::uint64_t>(x) ^ kIntegerBit;
    const std::uint64_t below = 0 - (rest >> 63);  // all ones below the midpoint
    const std::uint64_t distance = (rest ^ below) - below;
    if (distance <= error) [[unlikely]] {
        return false;
    }
    const std::uint64_t significand = static_cast<std::uint64_t>(x >> 64) + 1 + below;
    if (significand == 0) [[unlikely]] {  // rounded up to the next power of two
        return RoundOutsideNormalRange(x, exponent, error, result);
    }
    result = {{significand, static_cast<std::uint16_t>(biased)}};
    return true;
}

}  // namespace

ExpApproximation ApproximateExp(ExtendedBits y) { return Approximate(y); }

// One result object for every path, so that it is built where the caller
// wants it, not copied there.
ExtendedResult ExpExtended(ExtendedBits y) {
    ExtendedResult result;
    const int e = (y.sign_exponent & kExtendedExponentMask) - kExtendedBias;
    if (e < -65) {
        // |y| < 2^-65, zero and denormals included: e^y lies between the
        // midpoints 1 - 2^-65 and 1 + 2^-64 around 1.
        result.value = {kIntegerBit, kExtendedBias};
    } else if (e >= 14) {
        // |y| >= 2^14: far beyond the range, on either side.
        if ((y.sign_exponent & kExtendedSignBit) == 0) result.fault = Fault::kOverflow;
    } else {
        const ExpApproximation approximation = Approximate(y);
        if (!RoundClearOfMidpoints(approximation.significand, approximation.exponent,
                                   kExpApproximationError, result)) [[unlikely]] {
            result = ExpExtendedPrecise(y);
        }
    }
    return result;
}

}  // namespace rt
