/*
 * Skips leading spaces, then lets the prefix choose between the hexadecimal and the decimal
 * reader. Both accumulate in 64 bits and check the range after each digit; they take the whole
 * text beside the remainder only to hand it to the exception.
 */
#include "runtime/str_to_int.h"

#include <string>

#include "runtime/exceptions.h"

namespace rt {
namespace {

[[noreturn]] void RaiseInvalid(std::string_view text) {
    throw EConvertError::NotValid(text, "integer");
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::size_t HexPrefixLength(std::string_view rest) {
    if (rest.empty()) return 0;
    if (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X') return 1;
    if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) return 2;
    return 0;
}

std::int32_t ParseHex(std::string_view text, std::string_view digits) {
    if (digits.empty()) RaiseInvalid(text);
    std::uint64_t value = 0;
    for (char c : digits) {
        const int d = HexDigitValue(c);
        if (d < 0) RaiseInvalid(text);
        value = value * 16 + static_cast<std::uint64_t>(d);
        // Checking inside the loop keeps the next multiplication by 16 within 64 bits however long
        // the text is; leading zeros cost nothing.
        if (value > 0xFFFFFFFFu) RaiseInvalid(text);
    }
    // The bit pattern is kept, so "$FFFFFFFF" gives -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::int32_t ParseDecimal(std::string_view text, std::string_view rest) {
    bool negative = false;
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
        negative = rest[0] == '-';
        rest.remove_prefix(1);
    }
    if (rest.empty()) RaiseInvalid(text);
    // The negative side reaches one further, so that "-2147483648" is accepted.
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    std::uint64_t value = 0;
    for (char c : rest) {
        if (c < '0' || c > '9') RaiseInvalid(text);
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > limit) RaiseInvalid(text);
    }
    // Negated in 64 bits, since 2147483648 itself does not fit in 32 signed bits.
    const std::int64_t signed_value =
        negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
    return static_cast<std::int32_t>(signed_value);
}

}  // namespace

std::int32_t StrToInt(std::string_view text) {
    std::string_view rest = text;
    while (!rest.empty() && rest[0] == ' ') rest.remove_prefix(1);
    const std::size_t prefix = HexPrefixLength(rest);
    // A sign hides the prefix: "-$10" goes to the decimal reader, which refuses the '$'.
    if (prefix > 0) return ParseHex(text, rest.substr(prefix));
    return ParseDecimal(text, rest);
}

}  // namespace rt
