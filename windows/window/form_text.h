// The form's values in the Win32 window's types: the controls' UTF-16
// (wchar_t, two bytes with mingw-w64) and the form's (char16_t) are the same
// code units, so a view needs no copy.
#pragma once

#include <string>
#include <string_view>

#include "form/form_design.h"

namespace window {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wchar_t is a UTF-16 code unit");

inline std::u16string_view FormText(std::wstring_view text) {
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

inline std::wstring WideText(std::u16string_view text) {
    return {reinterpret_cast<const wchar_t*>(text.data()), text.size()};
}

}  // namespace window
