// Decimal digits with a power of ten, correctly rounded to the extended
// format, in integer arithmetic only: the same bits on every processor.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/extended_bits.h"

namespace rt {

// digits * 10^exponent rounded to nearest-even in the extended format.
// `digits` holds only '0'..'9' (it may have leading or trailing zeros, may be
// empty = 0). The result is positive; the caller applies the sign. Values
// that round beyond the largest finite extended value give Fault::kOverflow;
// tiny ones become denormals or zero, rounded at the denormal precision.
// Time is linear in the digits and memory bounded whatever their number.
ExtendedResult DecimalToExtended(std::string_view digits, std::int64_t exponent);

}  // namespace rt
