#include "app/error_text.h"

namespace app {

std::string ErrorDisplayText(std::string message) {
    // In UTF-8 every byte of a multi-byte character is >= 0x80, so the last
    // byte decides as the last character's code would.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        message += '.';
    }
    return message;
}

}  // namespace app
