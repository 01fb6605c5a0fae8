// The 80-bit extended format by its fields, as memory holds it on x86: a
// 64-bit significand with an explicit integer bit, and a 16-bit word of the
// sign (bit 15) and the biased exponent (bits 0-14, bias 16383).
//
// Normal numbers have the integer bit set and an exponent field of 1 to
// 32766; denormals and zero have exponent field 0 (a denormal's value is
// significand * 2^(-16382 - 63)); 32767 is infinity or a not-a-number, which
// the checked arithmetic never lets into a computation.
#pragma once

#include <cstdint>

namespace rt {

struct ExtendedBits {
    std::uint64_t significand = 0;
    std::uint16_t sign_exponent = 0;

    friend bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

inline constexpr int kExtendedBias = 16383;
inline constexpr std::uint16_t kExtendedSignBit = 0x8000;
inline constexpr std::uint16_t kExtendedExponentMask = 0x7FFF;

// What an operation of the checked arithmetic reports besides its value.
// Underflow, denormal operands and inexact results are not faults.
enum class Fault : std::uint8_t { kNone, kInvalidOp, kZeroDivide, kOverflow };

// A value with the fault that produced it; `value` is meaningful only when
// `fault` is kNone.
struct ExtendedResult {
    ExtendedBits value;
    Fault fault = Fault::kNone;
};

}  // namespace rt
