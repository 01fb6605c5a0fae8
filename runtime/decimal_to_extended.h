// Decimal digits with a power of ten, correctly rounded to the extended
// format, in integer arithmetic only: the same bits on every processor.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/extended_bits.h"

namespace rt {

// How the value is rounded to the extended format: to nearest with ties to
// even, or to odd (an inexact value gets the neighbour whose last bit is 1).
// Rounded to odd with its 64 bits, a value rounds from there to double
// (ToDouble) exactly as it would at once: a double has 11 bits fewer, and
// the odd last bit keeps a value off the doubles' midpoints unless it is
// one. Rounding to nearest first can land on a midpoint and then go to the
// even double on the wrong side.
enum class DecimalRounding { kNearestEven, kToOdd };

// digits * 10^exponent rounded to the extended format as `rounding` says
// (values below half the smallest denormal give zero either way).
// `digits` holds only '0'..'9' (it may have leading or trailing zeros, may be
// empty = 0). The result is positive; the caller applies the sign. Values
// that round beyond the largest finite extended value give Fault::kOverflow;
// tiny ones become denormals or zero, rounded at the denormal precision.
// Time is linear in the digits and memory bounded whatever their number.
ExtendedResult DecimalToExtended(std::string_view digits, std::int64_t exponent,
                                 DecimalRounding rounding = DecimalRounding::kNearestEven);

}  // namespace rt
