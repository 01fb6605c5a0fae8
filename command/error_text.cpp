#include "command/error_text.h"

namespace command {

bool NeedsFinalPeriod(std::string_view message) {
    // In UTF-8 every byte of a multi-byte character is >= 0x80, so the last
    // byte decides as the last character's code would.
    return !message.empty() && static_cast<unsigned char>(message.back()) > '.';
}

std::string ErrorDisplayText(std::string message) {
    if (NeedsFinalPeriod(message)) message += '.';
    return message;
}

}  // namespace command
