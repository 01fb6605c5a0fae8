#include "chisq/density.h"

#include "runtime/extended.h"
#include "runtime/extended_product.h"

namespace chisq {

using rt::Extended;
using rt::ToDouble;

std::int32_t DF = 0;
double NormConst = 0.0;

namespace {

bool IsOdd(std::int32_t n) { return (static_cast<std::uint32_t>(n) & 1u) != 0; }

// DF - 2 with the wrap-around of 32-bit arithmetic, so that every DF has a
// defined exponent.
std::int32_t MinusTwo(std::int32_t n) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(n) - 2u);
}

}  // namespace

double GammaHalf(std::int32_t n) {
    if (n == 1) return kSqrtPi;
    if (n == 2) return 1.0;
    double prod = IsOdd(n) ? kSqrtPi : 1.0;
    double a = IsOdd(n) ? 0.5 : 1.0;
    // n/2 - 0.5 is exact in extended for every 32-bit n.
    const Extended last = Extended(n) / 2.0 - 0.5;
    do {
        prod = ToDouble(Extended(a) * prod);
        a = ToDouble(Extended(a) + 1.0);
    } while (!(last < a));
    return prod;
}

namespace {

// The constant depends on DF alone, and its chains of DF and DF/2 products
// cost a calculation with few terms a sixth of its time: each DF's constant
// is kept once computed, the same double to the last bit. From DF 344 on the
// constant overflows, so that nothing is kept there.
constexpr std::int32_t kKeptConstants = 344;
double kept_constant[kKeptConstants];
bool constant_kept[kKeptConstants];

double ComputeNormConst(std::int32_t df) {
    const double s = ToDouble(rt::Sqrt(2.0));
    double p = s;
    for (std::int32_t i = 1; i < df; ++i) p = ToDouble(Extended(p) * s);
    const double g = GammaHalf(df);
    // g * p stays in extended: for large DF it passes the double range while
    // its reciprocal is still a (subnormal) double.
    return ToDouble(Extended(1.0) / (Extended(g) * p));
}

}  // namespace

void SetNormConst() {
    const bool keepable = DF >= 1 && DF < kKeptConstants;
    if (keepable && constant_kept[DF]) {
        NormConst = kept_constant[DF];
        return;
    }
    NormConst = ComputeNormConst(DF);
    if (keepable) {
        kept_constant[DF] = NormConst;
        constant_kept[DF] = true;
    }
}

void SetDegreesOfFreedom(std::int32_t df) {
    DF = df;
    SetNormConst();
}

double PowerHalf(std::int32_t k, double x) {
    double r;
    std::int32_t products;
    if (IsOdd(k)) {
        r = ToDouble(rt::Sqrt(x));
        products = k > 1 ? (k - 1) / 2 : 0;
    } else {
        r = x;
        products = k > 2 ? (k - 2) / 2 : 0;
    }
    return rt::RepeatedProductToDouble(r, x, products);
}

double ChiDensity(double x) {
    if (x < 0) return 0.0;
    if (DF == 1) {
        if (!(x > 0)) return 0.0;
        // sqrt(x) * e^(x/2) stays in extended, so x up to about 22703 works
        // although e^(x/2) alone leaves the double range near 1419.6.
        return ToDouble(Extended(NormConst) / (rt::Sqrt(x) * rt::Exp(Extended(0.5) * x)));
    }
    if (DF == 2) return ToDouble(rt::Exp(Extended(-0.5) * x) * NormConst);
    const double r = PowerHalf(MinusTwo(DF), x);
    const Extended q = Extended(r) * NormConst;
    return ToDouble(rt::Exp(Extended(-0.5) * x) * q);
}

}  // namespace chisq
