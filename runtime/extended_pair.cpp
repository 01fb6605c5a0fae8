#include "runtime/extended_pair.h"

#include <cstdint>

#include "runtime/extended_bits.h"
#include "runtime/extended_log.h"
#include "runtime/extended_pair_constants.h"

namespace rt {
namespace {

// 2^k for -16382 <= k <= 16383.
Extended PowerOfTwo(std::int32_t k) {
    return Extended::FromBits(
        {std::uint64_t{1} << 63, static_cast<std::uint16_t>(k + kExtendedBias)});
}

// The nearest integer to x, |x| < 2^62.
Extended NearestInteger(Extended x) {
    const Extended shifter = Extended(13835058055282163712.0);  // 1.5 * 2^63, unit 1
    return (x + shifter) - shifter;
}

// 1/n! for n = 0..12.
struct InverseFactorials {
    ExtendedPair c[13];
    InverseFactorials() {
        double factorial = 1;
        for (int n = 0; n <= 12; ++n) {
            if (n > 0) factorial *= n;
            c[n] = ExtendedPair(1.0) / ExtendedPair(factorial);
        }
    }
};

}  // namespace

ExtendedPair Sqrt(ExtendedPair x) {
    if (x.hi == Extended(0.0)) return x;
    const Extended y = Sqrt(x.hi);
    const ExtendedPair yy = TwoProduct(y, y);
    const ExtendedPair residual = x - yy;
    return pair_detail::FastTwoSum(y, residual.hi / (Extended(2.0) * y));
}

// x = k ln2 + r, |r| <= ln2/2; e^r = (e^(r / 256))^256, with
// e^(r/256) - 1 = u from Taylor's series to the 12th power (the rest is below
// 2^-140 of u) and each squaring done as u <- u (2 + u), which keeps u's
// relative error: 8 squarings double the error of 1 + u eight times, from
// under 2^-124 * |u| <= 2^-134 to under 2^-126, and the reduction's error
// (k ln2 to 2^-126 relative for |k| < 2^15) adds under 2^-114 absolute for r.
ExtendedPair Exp(ExtendedPair x) {
    static const InverseFactorials kInverseFactorials;
    if (x.hi < Extended(-11400.0)) return ExtendedPair(0.0);
    if (x.hi > Extended(11357.0)) RaiseOverflow();
    const Extended k = NearestInteger(x.hi / pair_constants::kLn2.hi);
    const ExtendedPair r = x - ExtendedPair(k) * pair_constants::kLn2;
    const Extended scale = Extended(1.0 / 256.0);
    const ExtendedPair s = {r.hi * scale, r.lo * scale};
    ExtendedPair u = kInverseFactorials.c[12];
    for (int n = 11; n >= 1; --n) u = kInverseFactorials.c[n] + s * u;
    u = s * u;
    for (int i = 0; i < 8; ++i) u = u * (ExtendedPair(2.0) + u);
    const ExtendedPair e = ExtendedPair(1.0) + u;
    // 2^k in two steps, so that results down to the denormals come out.
    const auto kk = static_cast<std::int32_t>(ToDouble(k));
    const std::int32_t first = kk / 2;
    const Extended f1 = PowerOfTwo(first);
    const Extended f2 = PowerOfTwo(kk - first);
    return {e.hi * f1 * f2, e.lo * f1 * f2};
}

// One Newton step from the extended logarithm y0: ln x = y0 + ln(x e^-y0),
// with t = x e^-y0 - 1 below 2^-62, ln(1 + t) = t - t^2/2 to 2^-186.
ExtendedPair Log(ExtendedPair x) {
    const Extended y0 = Log(x.hi);
    const ExtendedPair t = x * Exp(ExtendedPair(-y0)) - ExtendedPair(1.0);
    return ExtendedPair(y0) + (t - ExtendedPair(0.5) * t * t);
}

}  // namespace rt
