/*
 * Writes a double in fixed-point form, or in exponent form when its integer part is too long for
 * the precision. The magnitude is first turned into decimal digits and an exponent, then rounded
 * in place. Only after that are the sign and the form chosen, because rounding can leave nothing
 * or carry into a longer integer part.
 */
#include "runtime/float_format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "runtime/decimal_digits.h"

namespace rt {
namespace {

constexpr int kSignificantDigits = 18;

// |value| as 0.D x 10^exponent with D of 18 digits, the first not zero.
using Decimal = DecimalDigits;

Decimal ToDecimal(double magnitude) { return LeadingDecimalDigits(magnitude, kSignificantDigits); }

// Keeps `kept` digits, rounding half away from zero, and drops trailing
// zeros. An empty digit string afterwards means the value prints as zero.
void RoundToDigits(Decimal& decimal, int kept) {
    // A negative count means the first digit lies at least two places past the last one kept, too
    // small to round up: 0.04 with no decimals has exponent -1. A count of 0 still rounds, so 0.6
    // becomes 1.
    if (kept < 0) {
        decimal.digits.clear();
        return;
    }
    const bool round_up = kept < static_cast<int>(decimal.digits.size()) &&
                          decimal.digits[static_cast<std::size_t>(kept)] >= '5';
    kept = std::min(kept, static_cast<int>(decimal.digits.size()));
    decimal.digits.resize(static_cast<std::size_t>(kept));
    if (round_up) {
        int i = kept - 1;
        while (i >= 0 && decimal.digits[static_cast<std::size_t>(i)] == '9') {
            decimal.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        // Every kept digit was 9, or none was kept: 0.996 to two digits becomes 0.1 x 10^1.
        if (i < 0) {
            decimal.digits.assign(1, '1');
            ++decimal.exponent;
        } else {
            ++decimal.digits[static_cast<std::size_t>(i)];
        }
    }
    const std::size_t last = decimal.digits.find_last_not_of('0');
    decimal.digits.resize(last == std::string::npos ? 0 : last + 1);
}

// Positions outside the stored digits read as 0, which supplies both dropped trailing zeros and
// the zeros after the point when the exponent is negative.
char DigitAt(const std::string& digits, int index) {
    return index >= 0 && index < static_cast<int>(digits.size())
               ? digits[static_cast<std::size_t>(index)]
               : '0';
}

}  // namespace

std::string FloatToStrFixed(double value, int precision, int decimals, char separator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

    Decimal decimal;
    if (value != 0) {
        decimal = ToDecimal(std::fabs(value));
        // Exponent plus decimals counts the digits down to the last decimal; precision caps it.
        RoundToDigits(decimal, std::min(decimal.exponent + decimals, precision));
    }
    const bool zero = decimal.digits.empty();
    if (zero) decimal.exponent = 0;
    std::string out;
    if (!zero && value < 0) out += '-';
    const int e = decimal.exponent;

    // Tested after rounding: 99999999.9 at precision 8 carries to exponent 9 and prints as 1E8.
    if (e > precision) {
        out += decimal.digits[0];
        if (decimal.digits.size() > 1) {
            out += separator;
            out += decimal.digits.substr(1);
        }
        out += 'E';
        out += std::to_string(e - 1);
        return out;
    }

    if (e <= 0) {
        out += '0';
    } else {
        for (int i = 0; i < e; ++i) out += DigitAt(decimal.digits, i);
    }
    if (decimals > 0) {
        out += separator;
        for (int i = 0; i < decimals; ++i) out += DigitAt(decimal.digits, e + i);
    }
    return out;
}

}  // namespace rt
