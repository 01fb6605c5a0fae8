// Text to a 32-bit signed integer, as the degrees-of-freedom field is read.
#pragma once

#include <cstdint>
#include <string_view>

namespace rt {

// Accepts leading spaces, then either an optional sign and decimal digits
// within the 32-bit range, or one of the prefixes "$", "x", "X", "0x", "0X"
// and up to eight significant hexadecimal digits read as a two's-complement
// value. Nothing may follow. Raises EConvertError
// "'<text>' is not a valid integer value" otherwise.
std::int32_t StrToInt(std::string_view text);

}  // namespace rt
