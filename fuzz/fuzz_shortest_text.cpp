// The shortest text of any double, held to the C library: it has the shape
// "%.17g" gives a number (fixed from 1e-4 up to below 1e17, "d.ddde±XX"
// otherwise), strtod reads it back to the same bits, and no text of one
// digit fewer does.
//
// Input: the first byte holds the options (bit 0: separator '.' or ','),
// the next eight bytes the value's bits.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex.h>
#include <string>

#include "fuzz/accepted_forms.h"
#include "runtime/general_format.h"

namespace {

// The two shapes, with '.' as separator; a ',' is put back before matching.
bool HasAShape(const std::string& text) {
    static regex_t fixed, exponent;
    static bool compiled = false;
    if (!compiled) {
        regcomp(&fixed, "^-?(0|[1-9][0-9]*)([.][0-9]*[1-9])?$", REG_EXTENDED | REG_NOSUB);
        regcomp(&exponent, "^-?[1-9]([.][0-9]*[1-9])?e[-+][0-9]{2,3}$", REG_EXTENDED | REG_NOSUB);
        compiled = true;
    }
    return regexec(&fixed, text.c_str(), 0, nullptr, 0) == 0 ||
           regexec(&exponent, text.c_str(), 0, nullptr, 0) == 0;
}

// X of the text's value d.ddd x 10^X (not zero), read from the text itself.
int DecimalExponent(const std::string& text) {
    const auto e = text.find('e');
    if (e != std::string::npos) return std::atoi(text.c_str() + e + 1);
    const std::string unsigned_text = text[0] == '-' ? text.substr(1) : text;
    const auto point = unsigned_text.find('.');
    if (unsigned_text[0] != '0') {
        return static_cast<int>(point == std::string::npos ? unsigned_text.size() : point) - 1;
    }
    return -static_cast<int>(unsigned_text.find_first_not_of('0', point + 1) - point);
}

int SignificantDigits(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c == 'e') break;
        if (c >= '0' && c <= '9') digits += c;
    }
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 1;
    digits = digits.substr(first);
    return static_cast<int>(digits.find_last_not_of('0') + 1);
}

void Check(double value, char separator) {
    std::string text = rt::ShortestText(value, separator);
    char where[160];
    std::snprintf(where, sizeof where, "value %a, text \"%s\"", value, text.c_str());
    if (std::isinf(value)) {
        if (text != (value < 0 ? "-inf" : "inf")) fuzz::Fail("infinity misprinted", where);
        return;
    }
    for (char& c : text) {
        if (c == separator) c = '.';
    }
    if (!HasAShape(text)) fuzz::Fail("text of neither shape", where);
    const double read_back = std::strtod(text.c_str(), nullptr);
    if (std::memcmp(&read_back, &value, sizeof value) != 0)
        fuzz::Fail("reads back otherwise", where);
    if (value != 0) {
        const int x = DecimalExponent(text);
        if ((text.find('e') != std::string::npos) == (x >= -4 && x < 17)) {
            fuzz::Fail("shape for the wrong exponent", where);
        }
    }
    const int digits = SignificantDigits(text);
    if (digits > 1) {
        char shorter[64];
        std::snprintf(shorter, sizeof shorter, "%.*e", digits - 2, value);
        if (std::strtod(shorter, nullptr) == value) fuzz::Fail("a shorter text reads back", where);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double value = 0;
    if (size < 1 + sizeof value) return 0;
    std::memcpy(&value, data + 1, sizeof value);
    if (std::isnan(value)) return 0;
    Check(value, (data[0] & 1) != 0 ? ',' : '.');
    return 0;
}
