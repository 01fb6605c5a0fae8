// Text between the command's UTF-8 and the UTF-16 of the Win32 controls.
// Every text the window shows goes through the W functions, so that the
// katakana show whatever the system's ANSI code page is.
#pragma once

#include <string>
#include <string_view>

namespace window {

std::wstring WideFromUtf8(std::string_view utf8);
// An unpaired surrogate (which a field can hold) becomes U+FFFD.
std::string Utf8FromWide(std::wstring_view wide);

}  // namespace window
