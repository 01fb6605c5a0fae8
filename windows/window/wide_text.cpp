/*
 * Converts between UTF-8 and UTF-16 with two Win32 calls each way: the first, given no buffer,
 * returns the size needed, and the second fills a string of that size. Lengths are passed
 * explicitly, so embedded nulls are converted like other characters.
 */
#include "windows/window/wide_text.h"

#include <windows.h>

#include <climits>
#include <new>

namespace window {
namespace {

// The conversions count in int: a longer text cannot be converted at all.
int CheckedLength(std::size_t size) {
    // Unchecked, the cast could yield -1, which the conversions take to mean null-terminated text.
    if (size > static_cast<std::size_t>(INT_MAX)) throw std::bad_alloc();
    return static_cast<int>(size);
}

}  // namespace

std::wstring WideFromUtf8(std::string_view utf8) {
    // The conversion fails on a length of 0, so empty text returns early.
    if (utf8.empty()) return {};
    const int length = CheckedLength(utf8.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), units);
    return wide;
}

std::string Utf8FromWide(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int length = CheckedLength(wide.size());
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), bytes, nullptr, nullptr);
    return utf8;
}

}  // namespace window
