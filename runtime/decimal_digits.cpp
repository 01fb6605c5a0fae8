#include "runtime/decimal_digits.h"

#include <cstdint>
#include <string>

#include "runtime/big_unsigned.h"
#include "runtime/double_bits.h"

namespace rt {
namespace {

std::uint64_t PowerOfTen(int exponent) {
    std::uint64_t power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

// m * 2^e / 10^k, rounded to nearest with ties to even; the quotient must
// stay below 2^64.
std::uint64_t ScaledAndRounded(std::uint64_t m, int e, int k) {
    BigUnsigned numerator = BigUnsigned::FromUint64(m);
    BigUnsigned denominator(1);
    // 10^-k multiplies the numerator, 10^k the denominator.
    if (k < 0) {
        numerator.MultiplyByPowerOfFive(static_cast<std::uint64_t>(-k));
        numerator.ShiftLeft(static_cast<std::uint64_t>(-k));
    } else {
        denominator.MultiplyByPowerOfFive(static_cast<std::uint64_t>(k));
        denominator.ShiftLeft(static_cast<std::uint64_t>(k));
    }
    if (e >= 0) {
        numerator.ShiftLeft(static_cast<std::uint64_t>(e));
    } else {
        denominator.ShiftLeft(static_cast<std::uint64_t>(-e));
    }
    SmallQuotient division = DivideWithSmallQuotient(numerator, denominator);
    division.remainder.ShiftLeft(1);
    const auto order = division.remainder <=> denominator;
    if (order > 0 || (order == 0 && (division.quotient & 1) != 0)) ++division.quotient;
    return division.quotient;
}

}  // namespace

DecimalDigits LeadingDecimalDigits(double value, int count) {
    const std::uint64_t bits = BitsOfDouble(value);
    const int exponent_field = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponent_field == 0 && m == 0)
        return {std::string(static_cast<std::size_t>(count), '0'), 1};
    int e = -1074;
    if (exponent_field != 0) {
        m |= std::uint64_t{1} << 52;
        e = exponent_field - 1075;
    }
    // The value lies in [2^p, 2^(p+1)) with p = e + bit length - 1; its
    // decimal order is about p log10(2). The guess is put right below.
    int bit_length = 0;
    while ((m >> bit_length) != 0) ++bit_length;
    const int p = e + bit_length - 1;
    int k =
        static_cast<int>((static_cast<std::int64_t>(p) * 30103 - (p < 0 ? 99999 : 0)) / 100000) -
        (count - 1);
    const std::uint64_t low = PowerOfTen(count - 1);
    const std::uint64_t high = PowerOfTen(count);
    for (;;) {
        // Rounding is taken on the digits that fit; a rounded result of
        // `high` means the value rounds up to the next decade.
        const std::uint64_t q = ScaledAndRounded(m, e, k);
        if (q < low) {
            --k;
            continue;
        }
        if (q > high) {
            ++k;
            continue;
        }
        if (q == high)
            return {"1" + std::string(static_cast<std::size_t>(count - 1), '0'), k + count + 1};
        return {std::to_string(q), k + count};
    }
}

}  // namespace rt
