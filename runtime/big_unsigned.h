// Unsigned integers of any size, with just the operations the decimal
// conversion needs: built from decimal digits, multiplied by small factors
// and powers of five, shifted, compared, subtracted, and divided when the
// quotient fits in 64 bits. Limbs of 32 bits with 64-bit products: plain
// C++ on every target, 32-bit ones included.
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>
#include <vector>

namespace rt {

class BigUnsigned {
public:
    BigUnsigned() = default;
    explicit BigUnsigned(std::uint32_t value);

    // `digits` holds only '0'..'9'; empty gives zero.
    static BigUnsigned FromDecimal(std::string_view digits);
    static BigUnsigned FromUint64(std::uint64_t value);

    bool IsZero() const { return limbs_.empty(); }
    // The number of bits up to the highest set one; 0 for zero.
    std::uint64_t BitLength() const;
    // The 64 bits from bit `from` upward: (*this >> from) mod 2^64.
    std::uint64_t BitsFrom(std::uint64_t from) const;

    // *this = *this * factor + addend.
    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend);
    void MultiplyByPowerOfFive(std::uint64_t exponent);
    void ShiftLeft(std::uint64_t bits);
    // *this -= smaller; `smaller` must not exceed *this.
    void Subtract(const BigUnsigned& smaller);

    friend std::strong_ordering operator<=>(const BigUnsigned& a, const BigUnsigned& b);
    friend bool operator==(const BigUnsigned&, const BigUnsigned&) = default;

private:
    void DropHighZeros();

    std::vector<std::uint32_t> limbs_;  // least significant first, no zero on top
};

struct SmallQuotient {
    std::uint64_t quotient;
    BigUnsigned remainder;
};

// numerator / divisor and its remainder, for a quotient below 2^64 (that
// is, numerator < 2^64 * divisor) and a nonzero divisor.
SmallQuotient DivideWithSmallQuotient(const BigUnsigned& numerator, const BigUnsigned& divisor);

}  // namespace rt
