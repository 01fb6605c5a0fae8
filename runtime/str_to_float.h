// Text to floating point, as the chi-square field is read.
#pragma once

#include <string_view>

#include "runtime/decimal_to_extended.h"
#include "runtime/extended.h"

namespace rt {

// Accepts: leading spaces, an optional sign, digits with at most one
// `separator` (at least one digit or the separator), an optional exponent
// ("E"/"e", optional sign, digits; digits are taken while the exponent so far
// is below 500), trailing spaces. Only the space 0x20 counts as a blank.
// Returns the value rounded to the extended format as `rounding` says (to
// odd for a value that is to be rounded to double once, see
// DecimalRounding). Raises EConvertError "'<text>' is not a valid floating
// point value" for any other text and for values beyond the extended range;
// tiny values become denormals or zero.
Extended StrToFloat(std::string_view text, char separator,
                    DecimalRounding rounding = DecimalRounding::kNearestEven);

}  // namespace rt
