/*
 * Lays out decimal digits in plain or exponent notation, whichever the size of the number calls
 * for. Both text functions obtain digits for a double, the shortest or a given count, and pass
 * them to one formatter with the sign taken from the bits, so negative zero keeps its minus.
 */
#include "runtime/general_format.h"

#include <cstdint>
#include <cstdlib>

#include "runtime/double_bits.h"
#include "runtime/shortest_digits.h"

namespace rt {
namespace {

bool SignBitSet(double value) { return (BitsOfDouble(value) >> 63) != 0; }

bool IsInfinite(double value) {
    return (BitsOfDouble(value) & ~(std::uint64_t{1} << 63)) == std::uint64_t{0x7FF} << 52;
}

}  // namespace

std::string FormatGeneral(const DecimalDigits& digits, bool negative, int shape_precision,
                          char separator) {
    const std::string& d = digits.digits;
    // The digits stand for 0.D, so the power for D.D is one less.
    const int x = digits.exponent - 1;
    std::string text = negative ? "-" : "";
    if (x < -4 || x >= shape_precision) {
        text += d[0];
        if (d.size() > 1) {
            text += separator;
            text.append(d, 1);
        }
        text += x < 0 ? "e-" : "e+";
        const std::string power = std::to_string(std::abs(x));
        // The power has at least two digits, as in 1e-05.
        if (power.size() < 2) text += '0';
        return text + power;
    }
    if (x < 0) {
        text += '0';
        text += separator;
        // For 0.00012 x is -4, giving three zeros before the digits.
        text.append(static_cast<std::size_t>(-x - 1), '0');
        return text + d;
    }
    const auto whole = static_cast<std::size_t>(x) + 1;
    // No fraction remains, so zeros fill up to the units place and no separator is written.
    if (d.size() <= whole) return text + d + std::string(whole - d.size(), '0');
    text.append(d, 0, whole);
    text += separator;
    text.append(d, whole);
    return text;
}

std::string ShortestText(double value, char separator) {
    // Infinity has no digits to lay out, so it is answered first.
    if (IsInfinite(value)) return SignBitSet(value) ? "-inf" : "inf";
    return FormatGeneral(ShortestDecimalDigits(value), SignBitSet(value), 17, separator);
}

std::string SignificantText(double value, int count, char separator) {
    return FormatGeneral(LeadingDecimalDigits(value, count), SignBitSet(value), count, separator);
}

}  // namespace rt
