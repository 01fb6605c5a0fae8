/*
 * Builds the text from the IEEE 754 bit fields with integer operations alone, so no rounding or
 * locale can affect it.
 */
#include "lines/hex_float.h"

#include <cstdint>
#include <cstring>

namespace lines {

std::string HexFloat(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int exponent_field = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);

    std::string text = negative ? "-0x" : "0x";
    if (exponent_field == 0 && fraction == 0) return text + "0p+0";
    text += exponent_field == 0 ? '0' : '1';
    if (fraction != 0) {
        text += '.';
        int digits = 13;
        // Ends because fraction is not zero; digits keeps the leading zeros: 1.03125 leaves
        // fraction 8 and digits 2, written "08".
        while ((fraction & 0xF) == 0) {
            fraction >>= 4;
            --digits;
        }
        constexpr char kHex[] = "0123456789abcdef";
        for (int i = digits - 1; i >= 0; --i) text += kHex[(fraction >> (4 * i)) & 0xF];
    }
    // Subnormals have the exponent of the smallest normals, -1022, not 0 - 1023.
    const int exponent = exponent_field == 0 ? -1022 : exponent_field - 1023;
    text += exponent < 0 ? "p-" : "p+";
    text += std::to_string(exponent < 0 ? -exponent : exponent);
    return text;
}

}  // namespace lines
