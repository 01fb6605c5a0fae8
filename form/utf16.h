// UTF-16 text as the form's rules take it (std::u16string), and UTF-8 to
// and from it. A text may hold an unpaired surrogate (a field can); it
// counts as one code point of its own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace form {

constexpr bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// `position` lies between the two halves of a surrogate pair.
bool SplitsSurrogatePair(std::u16string_view text, std::size_t position);

// The code point that starts at `position` (< text.size()), and where the
// one that ends at `position` (> 0) starts.
char32_t CodePointAt(std::u16string_view text, std::size_t position);
std::size_t CodePointStartBefore(std::u16string_view text, std::size_t position);
// The code units of the code point that starts at `position`: 1 or 2.
std::size_t CodePointUnits(std::u16string_view text, std::size_t position);

std::size_t CodePointCount(std::u16string_view text);

void AppendUtf16(char32_t code_point, std::u16string& out);

// Each ill-formed UTF-8 sequence (its longest start that could have gone
// on) becomes U+FFFD.
std::u16string Utf16FromUtf8(std::string_view utf8);
// An unpaired surrogate becomes U+FFFD.
std::string Utf8FromUtf16(std::u16string_view utf16);

}  // namespace form
