// The text the error display shows for an error message.
#pragma once

#include <string>

namespace app {

// Appends "." unless the message is empty or its last character's code is
// at or below that of "." (so ".", ")", "!", "," and space get none). A
// message ending in a multi-byte character gets one.
std::string ErrorDisplayText(std::string message);

}  // namespace app
