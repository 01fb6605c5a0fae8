// Arguments of e^y drawn from the ranges that matter, with a generator of
// fixed seed so that a failure repeats: over the whole range, the arguments
// a calculation makes, near the overflow bound, where the result is a
// denormal, and tiny ones.
#pragma once

#include <cstdint>
#include <cstring>
#include <random>

#include "runtime/extended_bits.h"
#include "tests/core/extended_mpfr.h"

namespace test {

inline rt::ExtendedBits FromDouble(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const auto sign = static_cast<std::uint16_t>((bits >> 63) != 0 ? rt::kExtendedSignBit : 0);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0) {
        if (fraction == 0) return {0, sign};
        int exponent = -1022;  // a subnormal double: shift its leading bit to the top
        while ((fraction >> 52) == 0) {
            fraction <<= 1;
            --exponent;
        }
        return {fraction << 11, static_cast<std::uint16_t>(sign | (exponent + rt::kExtendedBias))};
    }
    return {(std::uint64_t{1} << 63) | (fraction << 11),
            static_cast<std::uint16_t>(sign | (biased - 1023 + rt::kExtendedBias))};
}

// Uniform over [low, high] to the extended precision.
inline rt::ExtendedBits UniformExtended(std::mt19937_64& random, double low, double high) {
    mpfr_t value;
    mpfr_t fraction;  // in [0, 1)
    mpfr_init2(value, 64);
    mpfr_init2(fraction, 64);
    mpfr_set_uj_2exp(fraction, random(), -64, MPFR_RNDN);
    mpfr_mul_d(fraction, fraction, high - low, MPFR_RNDN);
    mpfr_add_d(value, fraction, low, MPFR_RNDN);
    const rt::ExtendedBits bits = GetExtended(value);
    mpfr_clear(value);
    mpfr_clear(fraction);
    return bits;
}

inline double UniformDouble(std::mt19937_64& random, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
}

// A random significand with a binary exponent from `low` to `high` and a
// random sign.
inline rt::ExtendedBits LogUniform(std::mt19937_64& random, int low, int high) {
    const auto exponent =
        static_cast<int>(random() % static_cast<std::uint64_t>(high - low + 1)) + low;
    const auto sign = static_cast<std::uint16_t>((random() & 1) != 0 ? rt::kExtendedSignBit : 0);
    return {random() | (std::uint64_t{1} << 63),
            static_cast<std::uint16_t>(sign | (exponent + rt::kExtendedBias))};
}

// A random double with a binary exponent from -70 to 13, the sign random
// too: below 2^-65 e^y rounds to 1 without computing.
inline double AnyDouble(std::mt19937_64& random) {
    const std::uint64_t biased = 1023 - 70 + random() % 84;
    const std::uint64_t bits = (random() & 0x800FFFFFFFFFFFFF) | (biased << 52);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

enum class ArgumentRange {
    kWhole,         // uniform over [-11400.5, 11357]
    kTransform,     // t in [-6.5, 6.5] as doubles
    kDoubleY,       // 2y for y up to 710
    kHalfX,         // x/2 and -x/2 for doubles x up to 23000
    kDoubles,       // doubles of any magnitude
    kAnyMagnitude,  // exponents from -65 to 13
    kNearOverflow,  // [11355.5, 11356.6]
    kDenormal,      // [-11400.5, -11355], results denormal or zero
    kTiny,          // |y| from 2^-70 to 2^-20
};

inline constexpr ArgumentRange kArgumentRanges[] = {
    ArgumentRange::kWhole,        ArgumentRange::kTransform, ArgumentRange::kDoubleY,
    ArgumentRange::kHalfX,        ArgumentRange::kDoubles,   ArgumentRange::kAnyMagnitude,
    ArgumentRange::kNearOverflow, ArgumentRange::kDenormal,  ArgumentRange::kTiny,
};

// A name for messages and test names.
inline const char* RangeName(ArgumentRange range) {
    switch (range) {
    case ArgumentRange::kWhole:
        return "whole_range";
    case ArgumentRange::kTransform:
        return "transform_t";
    case ArgumentRange::kDoubleY:
        return "twice_y";
    case ArgumentRange::kHalfX:
        return "half_x";
    case ArgumentRange::kDoubles:
        return "doubles";
    case ArgumentRange::kAnyMagnitude:
        return "any_magnitude";
    case ArgumentRange::kNearOverflow:
        return "near_overflow";
    case ArgumentRange::kDenormal:
        return "denormal_results";
    case ArgumentRange::kTiny:
        return "tiny";
    }
    return "";
}

inline rt::ExtendedBits RandomArgument(std::mt19937_64& random, ArgumentRange range) {
    switch (range) {
    case ArgumentRange::kWhole:
        return UniformExtended(random, -11400.5, 11357.0);
    case ArgumentRange::kTransform:
        return FromDouble(UniformDouble(random, -6.5, 6.5));
    case ArgumentRange::kDoubleY:
        return UniformExtended(random, -1420.0, 1420.0);
    case ArgumentRange::kHalfX: {
        const double x = UniformDouble(random, 0.0, 23000.0);
        return FromDouble((random() & 1) != 0 ? x / 2 : -x / 2);
    }
    case ArgumentRange::kDoubles:
        return FromDouble(AnyDouble(random));
    case ArgumentRange::kAnyMagnitude:
        return LogUniform(random, -65, 13);
    case ArgumentRange::kNearOverflow:
        return UniformExtended(random, 11355.5, 11356.6);
    case ArgumentRange::kDenormal:
        return UniformExtended(random, -11400.5, -11355.0);
    case ArgumentRange::kTiny:
        return LogUniform(random, -70, -20);
    }
    return {};
}

}  // namespace test
