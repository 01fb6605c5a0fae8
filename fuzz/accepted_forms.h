// The texts the two field conversions accept and the values they stand for,
// worked out a second way: POSIX regular expressions for the grammar and the
// C library's strtold for the value. The fuzz targets hold the conversions
// in runtime/ against these.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fuzz {

// The value of a chi-square field text under `separator` ('.' or ','), or
// nothing when the text is not a number the field accepts.
std::optional<long double> ExpectedFloat(std::string_view text, char separator);

// The value of a degrees-of-freedom field text, or nothing when it is not an
// accepted integer text.
std::optional<std::int32_t> ExpectedInt(std::string_view text);

// The messages of the conversion errors for a text.
std::string FloatErrorMessage(std::string_view text);
std::string IntErrorMessage(std::string_view text);
std::string PositiveIntErrorMessage(std::string_view text);

// Prints what went wrong with the input and aborts, so that libFuzzer keeps
// the input as a crash.
[[noreturn]] void Fail(const char* what, std::string_view detail);

// Escapes a text for a diagnostic line.
std::string Printable(std::string_view text);

}  // namespace fuzz
