// The 80-bit extended arithmetic in integer code, giving the bits the x87
// unit gives with every exception masked, 64-bit precision and rounding to
// nearest-even, on any processor.
//
// Operands are finite: normal numbers with the integer bit set, denormals
// with it clear, or zeros, as every operation gives them. Encodings that no
// operation gives act as on the x87 unit: a pseudo-denormal (exponent field
// 0, integer bit set) counts as the denormal of its value; an unnormal,
// pseudo-infinity or pseudo-NaN (a nonzero exponent field with the integer
// bit clear) makes every operation and the store to double an invalid
// operation, and compares unordered. Results are correctly rounded,
// with gradual underflow; a result that rounds up to the smallest normal
// becomes normal. Where the x87 unit would give an infinity or a
// not-a-number, or divides by zero, the result carries the fault instead
// and its value means nothing.
#pragma once

#include <compare>
#include <cstdint>
#include <cstring>

#include "runtime/extended_bits.h"

namespace rt::soft {

ExtendedResult Add(ExtendedBits a, ExtendedBits b);
ExtendedResult Subtract(ExtendedBits a, ExtendedBits b);
ExtendedResult Multiply(ExtendedBits a, ExtendedBits b);
// 0/0 is kInvalidOp, any other x/0 kZeroDivide.
ExtendedResult Divide(ExtendedBits a, ExtendedBits b);
// The root of a negative number is kInvalidOp; the root of -0 is -0.
ExtendedResult Sqrt(ExtendedBits a);

struct DoubleResult {
    double value = 0;
    Fault fault = Fault::kNone;
};

// Rounds to the nearest double, ties to even, as a store to a double does:
// a value beyond the largest finite double is kOverflow; below the double
// range it rounds once, to a subnormal or zero.
DoubleResult ToDouble(ExtendedBits a);
// Exact; d is finite. Inline, as every double entering a formula passes
// through it.
inline ExtendedBits FromDouble(double d) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    const auto sign = static_cast<std::uint16_t>((bits >> 48) & kExtendedSignBit);
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponent != 0) {
        return {(fraction << 11) | (std::uint64_t{1} << 63),
                static_cast<std::uint16_t>(sign | (exponent - 1023 + kExtendedBias))};
    }
    if (fraction == 0) return {0, sign};
    // A subnormal double, fraction 2^-1074, normalised.
    const int shift = __builtin_clzll(fraction);
    return {fraction << shift, static_cast<std::uint16_t>(sign | (-1011 - shift + kExtendedBias))};
}

// Exact.
ExtendedBits FromInt64(std::int64_t n);

// -0 equals +0; a not-a-number is unordered with everything.
std::partial_ordering Compare(ExtendedBits a, ExtendedBits b);

constexpr ExtendedBits Negate(ExtendedBits a) {
    return {a.significand, static_cast<std::uint16_t>(a.sign_exponent ^ kExtendedSignBit)};
}

constexpr ExtendedBits Abs(ExtendedBits a) {
    return {a.significand, static_cast<std::uint16_t>(a.sign_exponent & kExtendedExponentMask)};
}

}  // namespace rt::soft
