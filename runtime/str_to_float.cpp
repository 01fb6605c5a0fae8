/*
 * Scans the text once from left to right with a single index, then converts the collected digits
 * in one call. The sign is held apart, so the conversion sees only a magnitude. Syntax errors and
 * conversion faults leave through the same exception, which is given the whole text.
 */
#include "runtime/str_to_float.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "runtime/decimal_to_extended.h"
#include "runtime/exceptions.h"

namespace rt {
namespace {

constexpr long kExponentDigitsStopAt = 500;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void RaiseInvalid(std::string_view text) {
    throw EConvertError::NotValid(text, "floating point");
}

}  // namespace

Extended StrToFloat(std::string_view text, char separator, DecimalRounding rounding) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ') ++i;

    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    // The digits are taken as runs, and copied once below: a pasted text
    // can hold millions.
    const std::size_t integer_start = i;
    while (i < n && IsDigit(text[i])) ++i;
    const std::string_view integer_digits = text.substr(integer_start, i - integer_start);
    std::string_view fraction_digits;
    bool took_mantissa = i > integer_start;
    if (i < n && text[i] == separator) {
        ++i;
        took_mantissa = true;
        const std::size_t fraction_start = i;
        while (i < n && IsDigit(text[i])) ++i;
        fraction_digits = text.substr(fraction_start, i - fraction_start);
    }
    // A separator alone is enough: "." passes here with no digits, while "E5" is refused.
    if (!took_mantissa) RaiseInvalid(text);

    long exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool exponent_negative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            exponent_negative = text[i] == '-';
            ++i;
        }
        // The bound is tested before each digit: 499 still takes a 9 and becomes 4999, but 500
        // takes nothing more, so "1E5000" leaves its last 0 for the end check to refuse. With no
        // digits after the E the exponent stays 0.
        while (i < n && IsDigit(text[i]) && exponent < kExponentDigitsStopAt) {
            exponent = exponent * 10 + (text[i++] - '0');
        }
        if (exponent_negative) exponent = -exponent;
    }

    while (i < n && text[i] == ' ') ++i;
    if (i != n) RaiseInvalid(text);

    // The significant digits, the separator left out, with the power of ten
    // that places them; the integer part's leading zeros add nothing.
    const std::size_t integer_zeros =
        std::min(integer_digits.find_first_not_of('0'), integer_digits.size());
    // When there is no nonzero digit the search gives npos, which the minimum turns into the size,
    // so this is empty and substr does not throw.
    const std::string_view integer_part = integer_digits.substr(integer_zeros);
    std::string digits;
    digits.reserve(integer_part.size() + fraction_digits.size());
    digits.append(integer_part).append(fraction_digits);
    // Each fraction digit lowers the power by one: "012.50E3" gives the digits "1250" and the
    // power 3 - 2 = 1, which is 12500.
    const ExtendedResult read = DecimalToExtended(
        digits,
        static_cast<std::int64_t>(exponent) - static_cast<std::int64_t>(fraction_digits.size()),
        rounding);
    if (read.fault != Fault::kNone) RaiseInvalid(text);
    const Extended value = Extended::FromBits(read.value);
    return negative ? -value : value;
}

}  // namespace rt
