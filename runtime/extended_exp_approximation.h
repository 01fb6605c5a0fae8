// The approximation of e^y that ExpExtended rounds, declared for the tests
// that hold it and its error bound against a reference of higher precision.
#pragma once

#include <cstdint>

#include "runtime/extended_bits.h"
#include "runtime/uint128.h"

namespace rt {

// A positive value significand * 2^(exponent - 127), the significand in
// [2^127, 2^128).
struct ExpApproximation {
    Uint128 significand;
    int exponent;
};

// e^y for 2^-65 <= |y| < 2^14, off by less than kExpApproximationError units
// of the significand's last place.
ExpApproximation ApproximateExp(ExtendedBits y);
inline constexpr std::uint64_t kExpApproximationError = std::uint64_t{1} << 28;

}  // namespace rt
