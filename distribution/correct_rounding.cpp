#include "distribution/correct_rounding.h"

#include "runtime/double_bits.h"

namespace dist {
namespace {

using rt::Extended;
using rt::ExtendedPair;

// The doubles next to d >= 0 (d > 0 for NextDown), from its bit pattern.
double NextUp(double d) { return rt::DoubleOfBits(rt::BitsOfDouble(d) + 1); }

double NextDown(double d) { return rt::DoubleOfBits(rt::BitsOfDouble(d) - 1); }

// The midpoint between `d`, x rounded, and its neighbour on x's side, and
// whether x lies on one (then x is exactly halfway between two doubles).
// x >= 0 and below the largest double.
bool IsMidpoint(Extended x, double d) {
    const Extended rounded(d);
    if (rounded == x) return false;
    const double neighbour = rounded < x ? NextUp(d) : NextDown(d);
    return (rounded + Extended(neighbour)) * Extended(0.5) == x;
}

}  // namespace

bool RoundIfCertain(Extended x, Extended bound, double& out) {
    const Extended margin = x * bound;
    const Extended low = x - margin;
    const Extended high = x + margin;
    out = ToDouble(low);
    return out == ToDouble(high) && !IsMidpoint(low, out) && !IsMidpoint(high, out);
}

double RoundToDouble(ExtendedPair x) {
    const double d = ToDouble(x.hi);
    if (!IsMidpoint(x.hi, d) || x.lo == Extended(0.0)) return d;
    // hi halfway: lo says which side; ToDouble took the even one.
    const bool up = x.lo > Extended(0.0);
    const bool rounded_up = Extended(d) > x.hi;
    if (up == rounded_up) return d;
    return up ? NextUp(d) : NextDown(d);
}

bool RoundIfCertain(ExtendedPair x, Extended bound, double& out) {
    const ExtendedPair margin = x * ExtendedPair(bound);
    out = RoundToDouble(x - margin);
    return out == RoundToDouble(x + margin);
}

}  // namespace dist
