#include "runtime/decimal_to_extended.h"

#include <algorithm>

#include "runtime/big_unsigned.h"

namespace rt {
namespace {

// How many significant digits decide the rounding. The value is rounded by
// where it lies against the midpoints between adjacent extended values,
// each (2s + 1) * 2^(u - 1) with s < 2^64 and the unit in the last place
// 2^u, u >= -16445. With u < 1 a midpoint is (2s + 1) * 5^(1 - u) / 10^(1 - u),
// whose significant digits are those of the odd (2s + 1) * 5^(1 - u): at most
// as many as (2^65 - 1) * 5^16446 has, 11515. With u >= 1 it is an integer
// below 1.2e4932, of at most 4933 digits. Cut to this many digits, a value
// below a midpoint stays below it: the midpoint is a whole multiple of the
// last kept digit's place. A cut value equal to a midpoint lies above it
// exactly when a digit after the cut is nonzero.
constexpr std::size_t kDecidingDigits = 11515;

// Values of 10^4933 and more lie beyond the halfway point between the
// largest finite value (2^64 - 1) * 2^16320 and 2^16384, about 1.1897e4932.
// Values below 10^-4951 lie below half the smallest denormal, 2^-16446,
// about 1.82e-4951, and round to zero. A value with `order` digits before
// the decimal point (negative: zeros after it) lies in
// [10^(order - 1), 10^order).
constexpr std::int64_t kFirstOverflowingOrder = 4934;
constexpr std::int64_t kLastVanishingOrder = -4951;

// The unit in the last place of denormals and of the smallest normals.
constexpr std::int64_t kDenormalUnitExponent = -16445;
constexpr std::int64_t kLargestBiasedExponent = 32766;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

ExtendedResult Overflow() { return {{}, Fault::kOverflow}; }

// Nonzero `digits` without trailing zeros, times 10^exponent, with
// `beyond` telling whether nonzero digits were cut off after them.
ExtendedResult RoundExactly(std::string_view digits, std::int64_t exponent, bool beyond,
                            DecimalRounding rounding) {
    // The value is numerator / denominator * 2^exponent.
    BigUnsigned numerator = BigUnsigned::FromDecimal(digits);
    BigUnsigned denominator(1);
    if (exponent >= 0) {
        numerator.MultiplyByPowerOfFive(static_cast<std::uint64_t>(exponent));
    } else {
        denominator.MultiplyByPowerOfFive(static_cast<std::uint64_t>(-exponent));
    }

    // The significand is the value in units of 2^unit, scaled by 2^shift
    // from the quotient. From the lengths, this shift puts the quotient in
    // (2^62, 2^64); it is lowered where the unit would go below the
    // denormals' one.
    std::int64_t shift = 63 - (static_cast<std::int64_t>(numerator.BitLength()) -
                               static_cast<std::int64_t>(denominator.BitLength()));
    shift = std::min(shift, exponent - kDenormalUnitExponent);
    std::int64_t unit = exponent - shift;
    if (shift >= 0) {
        numerator.ShiftLeft(static_cast<std::uint64_t>(shift));
    } else {
        denominator.ShiftLeft(static_cast<std::uint64_t>(-shift));
    }
    auto [significand, remainder] = DivideWithSmallQuotient(numerator, denominator);
    if (significand < kIntegerBit && unit > kDenormalUnitExponent) {
        // One bit short: the next one comes from the remainder.
        remainder.ShiftLeft(1);
        significand <<= 1;
        --unit;
        if (remainder >= denominator) {
            remainder.Subtract(denominator);
            significand |= 1;
        }
    }

    if (rounding == DecimalRounding::kToOdd) {
        if (!remainder.IsZero() || beyond) significand |= 1;
    } else {
        // Nearest, ties to even; a tie with nonzero digits cut off is above.
        remainder.ShiftLeft(1);
        const auto against_half = remainder <=> denominator;
        const bool round_up =
            against_half > 0 || (against_half == 0 && (beyond || (significand & 1) != 0));
        if (round_up && ++significand == 0) {
            significand = kIntegerBit;
            ++unit;
        }
    }

    // Below the integer bit the unit is the denormals' one.
    const std::int64_t biased = significand >= kIntegerBit ? unit - kDenormalUnitExponent + 1 : 0;
    if (biased > kLargestBiasedExponent) return Overflow();
    return {{significand, static_cast<std::uint16_t>(biased)}, Fault::kNone};
}

}  // namespace

ExtendedResult DecimalToExtended(std::string_view digits, std::int64_t exponent,
                                 DecimalRounding rounding) {
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) return {};
    digits.remove_prefix(first);

    // Checked first, so that the order below cannot overflow.
    if (exponent >= kFirstOverflowingOrder) return Overflow();
    const std::int64_t order = static_cast<std::int64_t>(digits.size()) + exponent;
    if (order >= kFirstOverflowingOrder) return Overflow();
    if (order <= kLastVanishingOrder) return {};

    bool beyond = false;
    if (digits.size() > kDecidingDigits) {
        beyond = digits.find_first_not_of('0', kDecidingDigits) != std::string_view::npos;
        digits = digits.substr(0, kDecidingDigits);
    }
    digits = digits.substr(0, digits.find_last_not_of('0') + 1);
    return RoundExactly(digits, order - static_cast<std::int64_t>(digits.size()), beyond, rounding);
}

}  // namespace rt
