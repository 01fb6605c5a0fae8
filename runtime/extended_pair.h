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

namespace pair_detail {

// s + e = a + b exactly (Knuth).
[[gnu::always_inline]] inline ExtendedPair TwoSum(Extended a, Extended b) {
    const Extended s = a + b;
    const Extended bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// s + e = a + b exactly for |a| >= |b| or a = 0 (Dekker).
[[gnu::always_inline]] inline ExtendedPair FastTwoSum(Extended a, Extended b) {
    const Extended s = a + b;
    return {s, b - (s - a)};
}

// a = hi + lo, each with at most 32 significant bits (Veltkamp).
[[gnu::always_inline]] inline ExtendedPair Split(Extended a) {
    const Extended c = Extended(4294967297.0) * a;  // 2^32 + 1
    const Extended hi = c - (c - a);
    return {hi, a - hi};
}

}  // namespace pair_detail

// p + e = a * b exactly, for products in the normal range (Dekker).
[[gnu::always_inline]] inline ExtendedPair TwoProduct(Extended a, Extended b) {
    const Extended p = a * b;
    const ExtendedPair as = pair_detail::Split(a);
    const ExtendedPair bs = pair_detail::Split(b);
    const Extended e = ((as.hi * bs.hi - p) + as.hi * bs.lo + as.lo * bs.hi) + as.lo * bs.lo;
    return {p, e};
}

// Each operation is off by less than 2^-122 of its result (the products and
// sums of Dekker and Knuth, each ending in one normalising sum).
[[gnu::always_inline]] inline ExtendedPair operator+(ExtendedPair a, ExtendedPair b) {
    const ExtendedPair s = pair_detail::TwoSum(a.hi, b.hi);
    const ExtendedPair t = pair_detail::TwoSum(a.lo, b.lo);
    const ExtendedPair u = pair_detail::FastTwoSum(s.hi, s.lo + t.hi);
    return pair_detail::FastTwoSum(u.hi, u.lo + t.lo);
}

[[gnu::always_inline]] inline ExtendedPair operator-(ExtendedPair a) { return {-a.hi, -a.lo}; }
[[gnu::always_inline]] inline ExtendedPair operator-(ExtendedPair a, ExtendedPair b) {
    return a + (-b);
}

[[gnu::always_inline]] inline ExtendedPair operator*(ExtendedPair a, ExtendedPair b) {
    const ExtendedPair p = TwoProduct(a.hi, b.hi);
    return pair_detail::FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

// q1 = a / b to 2^-64, the remainder a - b q1 formed as a pair, and its
// quotient q2 added: the error is q2's own, 2^-64 of 2^-63 of the result,
// with the remainder's 2^-122.
[[gnu::always_inline]] inline ExtendedPair operator/(ExtendedPair a, ExtendedPair b) {
    const Extended q1 = a.hi / b.hi;
    const ExtendedPair p = TwoProduct(b.hi, q1);
    // a - b q1: the high parts nearly cancel, exactly (Sterbenz).
    const Extended r = ((a.hi - p.hi) - p.lo) + (a.lo - b.lo * q1);
    return pair_detail::FastTwoSum(q1, r / b.hi);
}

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
