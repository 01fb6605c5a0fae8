// Readable, stable names for the rows of table-driven suites, built from
// what a row holds: letters and digits as they are, every other character
// as a word ("-." gives "minus_dot"). The same row has the same name in
// every build, and a failing row is found by what it tests.
#pragma once

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace case_names {

inline std::string CharacterWord(char c) {
    switch (c) {
    case '.':
        return "dot";
    case ',':
        return "comma";
    case '-':
        return "minus";
    case '+':
        return "plus";
    case ' ':
        return "space";
    case '$':
        return "dollar";
    default: {
        constexpr char kHex[] = "0123456789abcdef";
        const auto byte = static_cast<unsigned char>(c);
        return std::string("x") + kHex[byte >> 4] + kHex[byte & 15];
    }
    }
}

// The name of a text; "empty" for an empty one.
inline std::string OfText(std::string_view text) {
    if (text.empty()) return "empty";
    std::string name;
    bool in_word = false;  // the last piece was a word, so a "_" must follow
    for (const char c : text) {
        const bool plain =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (plain) {
            if (in_word) name += '_';
            name += c;
            in_word = false;
        } else {
            if (!name.empty()) name += '_';
            name += CharacterWord(c);
            in_word = true;
        }
    }
    return name;
}

// The shortest text that reads back as `value`, as std::to_chars writes it;
// where the C++ library has no floating-point to_chars (emscripten's libc++
// 13), the same text from printf: the fewest digits that round-trip, plain or
// in the exponent form, whichever is shorter (plain on a tie).
inline std::string ShortestText(double value) {
    char text[400];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
#else
    int digits = 1;
    while (digits < 17) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
        if (std::strtod(text, nullptr) == value) break;
        ++digits;
    }
    const int length = std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
    const std::string scientific(text, static_cast<std::size_t>(length));
    const int decimals = digits - 1 - std::atoi(scientific.c_str() + scientific.find('e') + 1);
    const int plain_length =
        std::snprintf(text, sizeof text, "%.*f", decimals > 0 ? decimals : 0, value);
    if (plain_length <= length) return std::string(text, static_cast<std::size_t>(plain_length));
    return scientific;
#endif
}

// The name of a number, from its shortest round-trip form ("1e+300" gives
// "1e_plus_300", -0.0 "minus_0").
inline std::string OfNumber(double value) { return OfText(ShortestText(value)); }

}  // namespace case_names
