#include "chisq/density_overflow.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "chisq/density.h"
#include "runtime/double_bits.h"
#include "runtime/exceptions.h"

namespace chisq {

bool DensityIsFinite(std::int32_t df, double x) {
    // The rest of the density, e^(-x/2) times NormConst <= 1, only shrinks
    // the power; the power alone decides.
    try {
        PowerHalf(df - 2, x);
        return true;
    } catch (const rt::EOverflow&) {
        return false;
    }
}

double DensityOverflowBound(std::int32_t df) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    if (DensityIsFinite(df, kLargest)) return kLargest;
    // x^((df-2)/2) reaches the largest double here; the roundings of the
    // products move the bound by a few hundred doubles at most. Should the
    // bracket around it miss, the whole range from 1 (whose powers are 1)
    // serves.
    const double estimate = std::exp(2 * std::log(kLargest) / (df - 2));
    double low = estimate * (1 - 1e-13);
    double high = estimate * (1 + 1e-13);
    if (!DensityIsFinite(df, low)) low = 1.0;
    if (DensityIsFinite(df, high)) high = kLargest;
    // Every product of the chain grows with x, so the finite values form an
    // interval from 0; positive doubles order like their bit patterns.
    std::uint64_t finite = rt::BitsOfDouble(low);
    std::uint64_t overflowing = rt::BitsOfDouble(high);
    while (overflowing - finite > 1) {
        const std::uint64_t middle = finite + (overflowing - finite) / 2;
        (DensityIsFinite(df, rt::DoubleOfBits(middle)) ? finite : overflowing) = middle;
    }
    return rt::DoubleOfBits(finite);
}

}  // namespace chisq
