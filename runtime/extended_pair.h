// A pair of extended numbers hi + lo, |lo| <= half a unit of hi's last
// place: about 126 significant bits, from the checked extended operations
// alone (error-free sums and Dekker's products), so the bits are the same on
// every processor. The precise paths use it where an extended result lies
// too near a rounding boundary of double to be rounded.
#pragma once

#include "runtime/extended.h"

namespace rt {

struct ExtendedPair {
    Extended hi;
    Extended lo;

    ExtendedPair() = default;
    ExtendedPair(Extended value) : hi(value), lo(0.0) {}  // NOLINT: implicit by design
    ExtendedPair(double value) : hi(value), lo(0.0) {}    // NOLINT: implicit by design
    ExtendedPair(Extended high, Extended low) : hi(high), lo(low) {}
};

// p + e = a * b exactly, for products in the normal range (Dekker).
ExtendedPair TwoProduct(Extended a, Extended b);

// Each operation is off by less than 2^-122 of its result (the products and
// sums of Dekker and Knuth, each ending in one normalising sum).
ExtendedPair operator+(ExtendedPair a, ExtendedPair b);
ExtendedPair operator-(ExtendedPair a, ExtendedPair b);
ExtendedPair operator*(ExtendedPair a, ExtendedPair b);
ExtendedPair operator/(ExtendedPair a, ExtendedPair b);
inline ExtendedPair operator-(ExtendedPair a) { return {-a.hi, -a.lo}; }

// By the high parts, which decide unless they are equal.
inline bool operator<(ExtendedPair a, ExtendedPair b) {
    return a.hi < b.hi || (a.hi == b.hi && a.lo < b.lo);
}
inline bool operator>(ExtendedPair a, ExtendedPair b) { return b < a; }
inline bool operator<=(ExtendedPair a, ExtendedPair b) { return !(b < a); }
inline bool operator>=(ExtendedPair a, ExtendedPair b) { return !(a < b); }

inline ExtendedPair Abs(ExtendedPair a) { return a.hi < Extended(0.0) ? -a : a; }
// hi + lo rounded to extended.
inline Extended ToExtended(ExtendedPair a) { return a.hi + a.lo; }

// Square root, off by less than 2^-121 relative; x >= 0.
ExtendedPair Sqrt(ExtendedPair x);

// e^x, off by less than 2^-115 relative; underflows to 0 below -11400,
// x above 11356 overflows.
ExtendedPair Exp(ExtendedPair x);

// ln x for x > 0 in the normal range of the extended format, off by less
// than 2^-118 absolute plus 2^-120 relative.
ExtendedPair Log(ExtendedPair x);

}  // namespace rt
