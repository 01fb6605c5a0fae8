#include "runtime/str_to_float.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

#include "runtime/exceptions.h"

namespace rt {
namespace {

constexpr long kExponentDigitsStopAt = 500;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void RaiseInvalid(std::string_view text) {
    throw EConvertError::NotValid(text, "floating point");
}

// Reads a plain decimal "DIGITSeEXP" in the C locale, correctly rounded to
// the extended format, whatever locale the rest of the program runs in.
long double ParseCanonical(const std::string& canonical) {
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtold_l(canonical.c_str(), nullptr, c_locale);
}

}  // namespace

long double StrToFloat(std::string_view text, char separator) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ') ++i;

    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    // The digits are taken as runs: a pasted text can hold millions.
    const std::size_t integer_start = i;
    while (i < n && IsDigit(text[i])) ++i;
    std::string digits(text.substr(integer_start, i - integer_start));
    long fraction_digits = 0;
    bool took_mantissa = i > integer_start;
    if (i < n && text[i] == separator) {
        ++i;
        took_mantissa = true;
        const std::size_t fraction_start = i;
        while (i < n && IsDigit(text[i])) ++i;
        digits.append(text.substr(fraction_start, i - fraction_start));
        fraction_digits = static_cast<long>(i - fraction_start);
    }
    if (!took_mantissa) RaiseInvalid(text);

    long exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool exponent_negative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            exponent_negative = text[i] == '-';
            ++i;
        }
        while (i < n && IsDigit(text[i]) && exponent < kExponentDigitsStopAt) {
            exponent = exponent * 10 + (text[i++] - '0');
        }
        if (exponent_negative) exponent = -exponent;
    }

    while (i < n && text[i] == ' ') ++i;
    if (i != n) RaiseInvalid(text);

    const std::size_t first_nonzero = digits.find_first_not_of('0');
    long double value = 0.0L;
    if (first_nonzero != std::string::npos) {
        std::string canonical = digits.substr(first_nonzero);
        canonical += 'e';
        canonical += std::to_string(exponent - fraction_digits);
        value = ParseCanonical(canonical);
        if (std::isinf(value)) RaiseInvalid(text);
    }
    return negative ? -value : value;
}

}  // namespace rt
