// Numbers in the shapes of C's "%g": fixed notation for a moderate decimal
// exponent, "d.ddde+XX" otherwise, with a given decimal separator and the
// same text from every C library.
#pragma once

#include <string>

#include "runtime/decimal_digits.h"

namespace rt {

// 0.DIGITS x 10^exponent written as "%.{shape_precision}g" shapes a number
// of that many significant digits: with X = exponent - 1, fixed notation
// when -4 <= X < shape_precision, else one digit, the separator, the other
// digits and "e", a sign and at least two digits of X. All the given digits
// are written (no separator when there is only one before it); `negative`
// puts a minus sign first.
std::string FormatGeneral(const DecimalDigits& digits, bool negative, int shape_precision,
                          char separator);

// The shortest text that reads back as `value` (ShortestDecimalDigits), in
// the shape "%.17g" gives it: 0.04974599072150302, 2.539628589470865e-10,
// 3.841458820694126; "inf" and "-inf" for infinities.
std::string ShortestText(double value, char separator);

// `value` (finite) to `count` significant digits, rounded to nearest with
// ties to even, trailing zeros kept, as "%#.{count}g" writes it: 0.04975,
// 2.540e-10, 1.000.
std::string SignificantText(double value, int count, char separator);

}  // namespace rt
