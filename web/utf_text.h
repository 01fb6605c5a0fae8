// Text between the command's UTF-8 and the browser's UTF-16 strings.
#pragma once

#include <string>
#include <string_view>

namespace web {

std::u16string Utf16FromUtf8(std::string_view utf8);
// An unpaired surrogate (which a field can hold) becomes U+FFFD, as the
// Windows window converts it.
std::string Utf8FromUtf16(std::u16string_view utf16);

}  // namespace web
