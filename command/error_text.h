// The text the error display shows for an error message.
#pragma once

#include <string>
#include <string_view>

namespace command {

// Whether the display appends "." to `message` (UTF-8): unless it is empty
// or its last character's code is at or below that of "." (so ".", ")",
// "!", "," and space get none). A message ending in a multi-byte character
// gets one.
bool NeedsFinalPeriod(std::string_view message);

// `message` with the "." that NeedsFinalPeriod asks for.
std::string ErrorDisplayText(std::string message);

}  // namespace command
