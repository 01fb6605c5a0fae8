// The fewest decimal digits that read back as a given double: the digits
// std::to_chars writes by default, worked out in our own integer arithmetic
// so that every C++ library gives the same digits (some have no
// floating-point to_chars).
#pragma once

#include "runtime/decimal_digits.h"

namespace rt {

// The shortest digits D such that 0.D x 10^exponent, rounded to the nearest
// double with ties to even, is |value| (finite); of several such with that
// many digits, the nearest to |value|. No trailing zeros; "0" with exponent 1
// for zero.
DecimalDigits ShortestDecimalDigits(double value);

}  // namespace rt
