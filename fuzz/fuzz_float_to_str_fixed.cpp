// Fixed-point formatting of any double with the two precisions the result
// line uses (8 digits and 4 decimals, 6 digits and 3 decimals): the text has
// the fixed or the exponent form, reads back to the value within half a unit
// of the last digit that could be kept, keeps no more than the precision's
// significant digits, and never shows a minus sign on zero.
//
// Input: the first byte holds the options (bit 0: precision pair, bit 1:
// separator '.' or ',', bit 2: the value is the rest read as decimal text,
// otherwise the next eight bytes are the value's bits).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex.h>
#include <string>

#include "fuzz/accepted_forms.h"
#include "runtime/float_format.h"

namespace {

struct Shape {
    regex_t fixed;
    regex_t exponent;
};

// The two forms for one separator and decimal count; the exponent form's
// exponent is at least the precision, so it never starts with 0.
const Shape& ShapeFor(char separator, int decimals) {
    static Shape shapes[2][2];
    static bool compiled = false;
    if (!compiled) {
        for (int s = 0; s < 2; ++s) {
            for (int d = 0; d < 2; ++d) {
                const char* sep = s == 0 ? "[.]" : "[,]";
                const std::string fixed = std::string("^-?(0|[1-9][0-9]*)") + sep + "[0-9]{" +
                                          (d == 0 ? "4" : "3") + "}$";
                const std::string exponent =
                    std::string("^-?[1-9](") + sep + "[0-9]*[1-9])?E[1-9][0-9]*$";
                regcomp(&shapes[s][d].fixed, fixed.c_str(), REG_EXTENDED | REG_NOSUB);
                regcomp(&shapes[s][d].exponent, exponent.c_str(), REG_EXTENDED | REG_NOSUB);
            }
        }
        compiled = true;
    }
    return shapes[separator == ',' ? 1 : 0][decimals == 4 ? 0 : 1];
}

long double PowerOfTen(int exponent) {
    return std::strtold(("1e" + std::to_string(exponent)).c_str(), nullptr);
}

// floor(log10 |v|) from the exact decimal expansion, for v not zero.
int DecimalExponent(double v) {
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%.40e", std::fabs(v));
    return std::atoi(std::strchr(buffer, 'e') + 1);
}

void Check(double value, int precision, int decimals, char separator) {
    const std::string text = rt::FloatToStrFixed(value, precision, decimals, separator);
    char where[160];
    std::snprintf(where, sizeof where, "value %.17g (%a), precision %d, decimals %d: \"%s\"", value,
                  value, precision, decimals, text.c_str());

    if (std::isnan(value)) {
        if (text != "NAN") fuzz::Fail("NaN not written as NAN", where);
        return;
    }
    if (std::isinf(value)) {
        if (text != (value < 0 ? "-INF" : "INF")) fuzz::Fail("infinity misprinted", where);
        return;
    }

    const Shape& shape = ShapeFor(separator, decimals);
    const bool fixed = regexec(&shape.fixed, text.c_str(), 0, nullptr, 0) == 0;
    const bool exponent_form = regexec(&shape.exponent, text.c_str(), 0, nullptr, 0) == 0;
    if (!fixed && !exponent_form) fuzz::Fail("text of neither form", where);

    std::string number = text;
    for (char& c : number) {
        if (c == separator) c = '.';
    }
    const long double read_back = std::strtold(number.c_str(), nullptr);
    const long double limit = PowerOfTen(precision);
    if (fixed && std::fabs(read_back) >= limit) fuzz::Fail("fixed form past the precision", where);
    if (exponent_form && std::fabs(read_back) < limit) fuzz::Fail("needless exponent form", where);

    const bool minus = text[0] == '-';
    if (minus != (value < 0 && read_back != 0)) fuzz::Fail("sign wrong", where);

    // Digits after the precision's last significant digit must be zeros.
    std::string digits;
    for (char c : text) {
        if (c == 'E') break;
        if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
    }
    if (digits.find_first_not_of('0', static_cast<std::size_t>(precision)) != std::string::npos) {
        fuzz::Fail("more significant digits than the precision", where);
    }

    if (value == 0) {
        if (read_back != 0) fuzz::Fail("zero misprinted", where);
        return;
    }
    // Rounding happens at the last decimal, or at the precision's last
    // digit when the value has more integer digits; the 18-digit
    // intermediate adds at most half a unit of its own last digit.
    const int e = DecimalExponent(value);
    const int unit_exponent = std::max(-decimals, e + 1 - precision);
    const long double allowed =
        0.5L * PowerOfTen(unit_exponent) + std::fabs(static_cast<long double>(value)) * 1e-17L;
    if (std::fabs(read_back - static_cast<long double>(value)) > allowed) {
        fuzz::Fail("does not read back within half a unit", where);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t options = data[0];
    const bool chi_form = (options & 1) == 0;
    const char separator = (options & 2) != 0 ? ',' : '.';

    double value = 0;
    if ((options & 4) != 0) {
        const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
        value = std::strtod(text.c_str(), nullptr);
    } else {
        if (size < 1 + sizeof value) return 0;
        std::memcpy(&value, data + 1, sizeof value);
    }
    if (chi_form) {
        Check(value, 8, 4, separator);
    } else {
        Check(value, 6, 3, separator);
    }
    return 0;
}
