// The leading decimal digits of a double, correctly rounded: what
// std::to_chars gives in its scientific form, worked out in our own integer
// arithmetic so that every C++ library gives the same digits (some have no
// floating-point to_chars).
#pragma once

#include <string>

namespace rt {

struct DecimalDigits {
    std::string digits;  // exactly the count asked for; all zeros for zero
    int exponent = 0;    // the value is 0.DIGITS x 10^exponent; 1 for zero
};

// |value| (finite) to `count` significant digits (1 to 19), rounded to
// nearest with ties to even on the exact binary value.
DecimalDigits LeadingDecimalDigits(double value, int count);

}  // namespace rt
