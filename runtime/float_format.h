// Fixed-point formatting of a double with a precision and a count of decimals.
#pragma once

#include <string>

namespace rt {

// At most `precision` significant digits, exactly `decimals` decimals, ties
// away from zero; the exponent form ("1.2345679E8") once the integer part
// would need more than `precision` digits; no minus sign on a value that
// prints as zero. `separator` is written as the decimal separator.
std::string FloatToStrFixed(double value, int precision, int decimals, char separator);

}  // namespace rt
