#include "fuzz/accepted_forms.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex.h>

namespace fuzz {
namespace {

// Compiled once; the patterns are fixed.
class Pattern {
public:
    explicit Pattern(const char* expression) {
        if (regcomp(&regex_, expression, REG_EXTENDED) != 0) Fail("bad pattern", expression);
    }
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;

    // Matches the whole text; a text with a NUL byte never matches, as no
    // pattern allows that byte. Fills `groups` (whole match first).
    bool Match(std::string_view text, regmatch_t* groups, std::size_t count) const {
        if (text.find('\0') != std::string_view::npos) return false;
        const std::string copy(text);
        return regexec(&regex_, copy.c_str(), count, groups, 0) == 0;
    }

private:
    regex_t regex_;
};

// Leading spaces, sign, mantissa with at least one digit or the separator,
// optional exponent marker with optional sign and digits, trailing spaces.
// Group 2 is the mantissa, group 5 the exponent digits.
const Pattern& FloatPattern(char separator) {
    static const Pattern dot("^ *([-+]?)([0-9]+([.][0-9]*)?|[.][0-9]*)([eE][-+]?([0-9]*))? *$");
    static const Pattern comma("^ *([-+]?)([0-9]+([,][0-9]*)?|[,][0-9]*)([eE][-+]?([0-9]*))? *$");
    return separator == ',' ? comma : dot;
}

// Decimal with an optional sign (group 2), or a hexadecimal prefix and
// digits (group 4); nothing after the digits.
const Pattern& IntPattern() {
    static const Pattern pattern("^ *(([-+]?[0-9]+)|([$xX]|0[xX])([0-9A-Fa-f]+))$");
    return pattern;
}

std::string_view Group(std::string_view text, const regmatch_t& group) {
    if (group.rm_so < 0) return {};
    return text.substr(static_cast<std::size_t>(group.rm_so),
                       static_cast<std::size_t>(group.rm_eo - group.rm_so));
}

std::string_view WithoutLeadingZeros(std::string_view digits) {
    while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
    return digits;
}

}  // namespace

std::optional<long double> ExpectedFloat(std::string_view text, char separator) {
    regmatch_t groups[6];
    if (!FloatPattern(separator).Match(text, groups, 6)) return std::nullopt;

    // Exponent digits are taken while the exponent read so far is below
    // 500; a digit after that point is a character the grammar rejects.
    const std::string_view exponent_digits = Group(text, groups[5]);
    long prefix_value = 0;
    for (std::size_t i = 0; i + 1 < exponent_digits.size(); ++i) {
        prefix_value = std::min(prefix_value * 10 + (exponent_digits[i] - '0'), 100000L);
    }
    if (prefix_value >= 500) return std::nullopt;

    const bool negative = Group(text, groups[1]) == "-";
    const std::string_view mantissa = Group(text, groups[2]);
    if (mantissa.find_first_not_of(std::string(1, separator) + "0") == std::string_view::npos) {
        return negative ? -0.0L : 0.0L;
    }

    // strtold reads the number with '.' in place of the separator; it stops
    // by itself at an exponent marker without digits.
    std::string number(text.substr(static_cast<std::size_t>(groups[1].rm_so)));
    for (char& c : number) {
        if (c == separator) c = '.';
    }
    errno = 0;
    const long double value = std::strtold(number.c_str(), nullptr);
    if (std::isinf(value)) return std::nullopt;  // beyond the extended range
    return value;
}

std::optional<std::int32_t> ExpectedInt(std::string_view text) {
    regmatch_t groups[5];
    if (!IntPattern().Match(text, groups, 5)) return std::nullopt;

    const std::string_view hex_digits = WithoutLeadingZeros(Group(text, groups[4]));
    if (groups[4].rm_so >= 0) {
        if (hex_digits.size() > 8) return std::nullopt;
        const std::uint32_t bits =
            hex_digits.empty()
                ? 0u
                : static_cast<std::uint32_t>(std::stoul(std::string(hex_digits), nullptr, 16));
        return static_cast<std::int32_t>(bits);
    }

    std::string_view decimal = Group(text, groups[2]);
    const bool negative = decimal.front() == '-';
    if (decimal.front() == '-' || decimal.front() == '+') decimal.remove_prefix(1);
    decimal = WithoutLeadingZeros(decimal);
    if (decimal.size() > 10) return std::nullopt;
    const long long magnitude = decimal.empty() ? 0 : std::stoll(std::string(decimal));
    const long long value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string FloatErrorMessage(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid floating point value";
}

std::string IntErrorMessage(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid integer value";
}

std::string PositiveIntErrorMessage(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid positive integer value";
}

std::string Printable(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02X", c);
            out += buffer;
        }
    }
    return out;
}

void Fail(const char* what, std::string_view detail) {
    std::fprintf(stderr, "\n*** %s\n*** %s\n", what, Printable(detail).c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace fuzz
