// The natural logarithm in the extended format, formed from the checked
// extended operations only, so that every processor gives the same bits.
#pragma once

#include "runtime/extended.h"
#include "runtime/extended_pair.h"

namespace rt {

// ln x for finite x > 0, denormals included, within 1 unit of the last
// place (the bound is worked out in extended_log.cpp). x <= 0 is an invalid
// operation.
Extended Log(Extended x);

// ln x for finite x > 0 as a pair hi + lo, off by less than 2^-65 absolute
// plus 2^-125 relative, whatever its size: k ln2 (exact as a pair, k's
// product with ln 2's 128 bits) plus ln(x / 2^k) in [-0.35, 0.35], within
// 0.9 units of 2^-65. For sums of logarithms that cancel, and products
// a ln z whose absolute error matters.
ExtendedPair LogAsPair(Extended x);

// ln(1 + x) for x > -1, with full relative accuracy for x near 0: within
// 1 unit of the last place for -1/2 <= x < 9/16, within 1.5 beyond (1 + x
// is rounded there). x <= -1 is an invalid operation.
Extended Log1p(Extended x);

// ln(1 + x) - x for x > -1, within 2 units of the last place for
// -1/2 <= x < 9/16 and 5 beyond, where ln(1 + x) and x cancel: the form that
// keeps z^a e^-z at large a free of cancellation.
Extended Log1pMinusX(Extended x);

}  // namespace rt
