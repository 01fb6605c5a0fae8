#include "chisq/density_overflow.h"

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
    // The powers of 1 are 1, so the bound lies between 1 and the largest
    // double.
    double low = 1.0;
    double high = kLargest;
    // Every product of the chain grows with x, so the finite values form an
    // interval from 0; positive doubles order like their bit patterns. Some
    // sixty steps.
    std::uint64_t finite = rt::BitsOfDouble(low);
    std::uint64_t overflowing = rt::BitsOfDouble(high);
    while (overflowing - finite > 1) {
        const std::uint64_t middle = finite + (overflowing - finite) / 2;
        (DensityIsFinite(df, rt::DoubleOfBits(middle)) ? finite : overflowing) = middle;
    }
    return rt::DoubleOfBits(finite);
}

}  // namespace chisq
