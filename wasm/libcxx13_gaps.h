// What the core uses from C++20 that libc++ 13, the C++ library of Debian's
// emscripten 3.1.6, does not have yet: std::bit_cast, and std::to_chars for
// double. Included ahead of every file of the WebAssembly build
// (CMakeLists.txt); libc++ 14 brings both, and then this adds nothing.
#pragma once

#include <bit>
#include <charconv>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <type_traits>

namespace std {

template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

namespace libcxx13_gaps {

inline to_chars_result Copy(char* first, char* last, const char* text, size_t length) {
    if (static_cast<size_t>(last - first) < length) return {last, errc::value_too_large};
    memcpy(first, text, length);
    return {first + length, errc{}};
}

// "d.ddde+XX" with `digits` significant digits; printf's conversion is
// correctly rounded, as to_chars' is.
inline int Scientific(char (&text)[64], double value, int digits) {
    return snprintf(text, sizeof text, "%.*e", digits - 1, value);
}

}  // namespace libcxx13_gaps

// The scientific form with `precision` decimals; the only format the core
// asks for.
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                                int precision) {
    if (format != chars_format::scientific) return {last, errc::invalid_argument};
    char text[64];
    const int length = libcxx13_gaps::Scientific(text, value, precision + 1);
    return libcxx13_gaps::Copy(first, last, text, static_cast<size_t>(length));
}

// The shortest form that reads back as the same value: the fewest digits
// that round-trip, written plain or in the exponent form, whichever is
// shorter (plain on a tie).
inline to_chars_result to_chars(char* first, char* last, double value) {
    char text[64];
    int digits = 1;
    while (digits < 17) {
        libcxx13_gaps::Scientific(text, value, digits);
        if (strtod(text, nullptr) == value) break;
        ++digits;
    }
    int length = libcxx13_gaps::Scientific(text, value, digits);
    if (!isfinite(value))
        return libcxx13_gaps::Copy(first, last, text, static_cast<size_t>(length));
    const int exponent = atoi(strchr(text, 'e') + 1);
    const int decimals = digits - 1 - exponent;
    char plain[400];
    const int plain_length =
        snprintf(plain, sizeof plain, "%.*f", decimals > 0 ? decimals : 0, value);
    if (plain_length <= length)
        return libcxx13_gaps::Copy(first, last, plain, static_cast<size_t>(plain_length));
    return libcxx13_gaps::Copy(first, last, text, static_cast<size_t>(length));
}

}  // namespace std

#endif
