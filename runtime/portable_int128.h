// 128-bit integers as two 64-bit halves, for compilers without a 128-bit
// type of their own (32-bit x86 among them). Every operation gives the bits
// the compilers' unsigned __int128 and __int128 give: arithmetic wraps
// modulo 2^128, >> of the signed type is arithmetic, division truncates
// towards zero. As there, shifts by 128 or more and division by zero are
// undefined.
#pragma once

#include <bit>
#include <compare>
#include <cstdint>
#include <type_traits>

namespace rt {

namespace int128_detail {

template <typename T>
using IfIntegral = std::enable_if_t<std::is_integral_v<T>, int>;

constexpr std::uint64_t kLow32 = 0xFFFFFFFF;

// The high half of a value converted to 128 bits: its sign repeated.
template <typename T>
constexpr std::uint64_t SignFill([[maybe_unused]] T value) {
    if constexpr (std::is_signed_v<T>) {
        return value < 0 ? ~std::uint64_t{0} : 0;
    } else {
        return 0;
    }
}

}  // namespace int128_detail

class PortableUint128 {
public:
    PortableUint128() = default;
    // Implicit, as the built-in conversion; a negative value is taken
    // modulo 2^128.
    template <typename T, int128_detail::IfIntegral<T> = 0>
    constexpr PortableUint128(T value)
        : low_(static_cast<std::uint64_t>(value)), high_(int128_detail::SignFill(value)) {}

    static constexpr PortableUint128 FromHalves(std::uint64_t high, std::uint64_t low) {
        return PortableUint128(high, low);
    }

    constexpr std::uint64_t High() const { return high_; }
    constexpr std::uint64_t Low() const { return low_; }

    // The low bits, as the built-in conversion to a narrower integer.
    template <typename T, int128_detail::IfIntegral<T> = 0>
    constexpr explicit operator T() const {
        if constexpr (std::is_same_v<T, bool>) {
            return (high_ | low_) != 0;
        } else {
            return static_cast<T>(low_);
        }
    }

    // a * b in full, from four 32-bit products: a processor without a
    // 64-bit multiplication does each in one instruction.
    static constexpr PortableUint128 MultiplyWide(std::uint64_t a, std::uint64_t b) {
        using int128_detail::kLow32;
        const std::uint64_t a0 = a & kLow32;
        const std::uint64_t a1 = a >> 32;
        const std::uint64_t b0 = b & kLow32;
        const std::uint64_t b1 = b >> 32;
        const std::uint64_t p00 = a0 * b0;
        const std::uint64_t p01 = a0 * b1;
        const std::uint64_t p10 = a1 * b0;
        const std::uint64_t p11 = a1 * b1;
        const std::uint64_t middle = (p00 >> 32) + (p01 & kLow32) + (p10 & kLow32);  // < 2^34
        return FromHalves(p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32),
                          (middle << 32) | (p00 & kLow32));
    }

    friend constexpr PortableUint128 operator+(PortableUint128 a, PortableUint128 b) {
        const std::uint64_t low = a.low_ + b.low_;
        return FromHalves(a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low);
    }
    friend constexpr PortableUint128 operator-(PortableUint128 a, PortableUint128 b) {
        return FromHalves(a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_);
    }
    friend constexpr PortableUint128 operator-(PortableUint128 a) { return PortableUint128{0} - a; }
    // The product modulo 2^128: the high halves' products reach only the
    // high half, their own high halves beyond it.
    friend constexpr PortableUint128 operator*(PortableUint128 a, PortableUint128 b) {
        PortableUint128 product = MultiplyWide(a.low_, b.low_);
        product.high_ += a.low_ * b.high_ + a.high_ * b.low_;
        return product;
    }
    friend constexpr PortableUint128 operator/(PortableUint128 a, PortableUint128 b) {
        PortableUint128 remainder;
        return Divide(a, b, &remainder);
    }
    friend constexpr PortableUint128 operator%(PortableUint128 a, PortableUint128 b) {
        PortableUint128 remainder;
        Divide(a, b, &remainder);
        return remainder;
    }

    friend constexpr PortableUint128 operator&(PortableUint128 a, PortableUint128 b) {
        return FromHalves(a.high_ & b.high_, a.low_ & b.low_);
    }
    friend constexpr PortableUint128 operator|(PortableUint128 a, PortableUint128 b) {
        return FromHalves(a.high_ | b.high_, a.low_ | b.low_);
    }
    friend constexpr PortableUint128 operator^(PortableUint128 a, PortableUint128 b) {
        return FromHalves(a.high_ ^ b.high_, a.low_ ^ b.low_);
    }
    friend constexpr PortableUint128 operator~(PortableUint128 a) {
        return FromHalves(~a.high_, ~a.low_);
    }

    // For 0 <= n < 128. The bits crossing between the halves move in two
    // steps, so that n = 0 needs no shift by 64.
    friend constexpr PortableUint128 operator<<(PortableUint128 a, int n) {
        if (n >= 64) return FromHalves(a.low_ << (n - 64), 0);
        return FromHalves((a.high_ << n) | ((a.low_ >> 1) >> (63 - n)), a.low_ << n);
    }
    friend constexpr PortableUint128 operator>>(PortableUint128 a, int n) {
        if (n >= 64) return FromHalves(0, a.high_ >> (n - 64));
        return FromHalves(a.high_ >> n, (a.low_ >> n) | ((a.high_ << 1) << (63 - n)));
    }

    friend constexpr bool operator==(PortableUint128 a, PortableUint128 b) {
        return a.high_ == b.high_ && a.low_ == b.low_;
    }
    friend constexpr std::strong_ordering operator<=>(PortableUint128 a, PortableUint128 b) {
        if (a.high_ != b.high_) return a.high_ <=> b.high_;
        return a.low_ <=> b.low_;
    }

    constexpr PortableUint128& operator+=(PortableUint128 b) { return *this = *this + b; }
    constexpr PortableUint128& operator-=(PortableUint128 b) { return *this = *this - b; }
    constexpr PortableUint128& operator*=(PortableUint128 b) { return *this = *this * b; }
    constexpr PortableUint128& operator/=(PortableUint128 b) { return *this = *this / b; }
    constexpr PortableUint128& operator%=(PortableUint128 b) { return *this = *this % b; }
    constexpr PortableUint128& operator&=(PortableUint128 b) { return *this = *this & b; }
    constexpr PortableUint128& operator|=(PortableUint128 b) { return *this = *this | b; }
    constexpr PortableUint128& operator^=(PortableUint128 b) { return *this = *this ^ b; }
    constexpr PortableUint128& operator<<=(int n) { return *this = *this << n; }
    constexpr PortableUint128& operator>>=(int n) { return *this = *this >> n; }

    // a / b, and a % b into *remainder.
    static constexpr PortableUint128 Divide(PortableUint128 a, PortableUint128 b,
                                            PortableUint128* remainder);

private:
    constexpr PortableUint128(std::uint64_t high, std::uint64_t low) : low_(low), high_(high) {}

    // Little-endian order, as the built-in type is laid out on the
    // processors that have one.
    std::uint64_t low_;
    std::uint64_t high_;
};

namespace int128_detail {

struct WordDivision {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

// (high * 2^64 + low) / divisor for high < divisor, whose quotient fits in
// 64 bits: long division in 32-bit digits of the divisor shifted until its
// top bit is set, each quotient digit estimated from the top two digits and
// corrected at most twice (Knuth's algorithm D).
constexpr WordDivision DivideWords(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
    constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
    const int shift = std::countl_zero(divisor);
    divisor <<= shift;
    const std::uint64_t d1 = divisor >> 32;
    const std::uint64_t d0 = divisor & kLow32;
    const std::uint64_t top = (high << shift) | ((low >> 1) >> (63 - shift));
    low <<= shift;
    const std::uint64_t n1 = low >> 32;
    const std::uint64_t n0 = low & kLow32;

    std::uint64_t q1 = top / d1;
    std::uint64_t rest = top - q1 * d1;
    while (q1 >= kBase || q1 * d0 > ((rest << 32) | n1)) {
        --q1;
        rest += d1;
        if (rest >= kBase) break;
    }
    const std::uint64_t middle = (top << 32) + n1 - q1 * divisor;

    std::uint64_t q0 = middle / d1;
    rest = middle - q0 * d1;
    while (q0 >= kBase || q0 * d0 > ((rest << 32) | n0)) {
        --q0;
        rest += d1;
        if (rest >= kBase) break;
    }
    const std::uint64_t remainder = ((middle << 32) + n0 - q0 * divisor) >> shift;
    return {(q1 << 32) + q0, remainder};
}

}  // namespace int128_detail

// A divisor below 2^64 divides the high half, then the remainder with the
// low half. A larger one gives a quotient below 2^64, estimated from the
// divisor's top 64 bits to within one too large and then corrected.
constexpr PortableUint128 PortableUint128::Divide(PortableUint128 a, PortableUint128 b,
                                                  PortableUint128* remainder) {
    using int128_detail::DivideWords;
    if (b.high_ == 0) {
        const int128_detail::WordDivision low = DivideWords(a.high_ % b.low_, a.low_, b.low_);
        *remainder = low.remainder;
        return FromHalves(a.high_ / b.low_, low.quotient);
    }
    const int shift = std::countl_zero(b.high_);
    const std::uint64_t divisor_top = (b << shift).high_;
    const PortableUint128 half = a >> 1;  // its high half below divisor_top
    std::uint64_t quotient =
        DivideWords(half.high_, half.low_, divisor_top).quotient >> (63 - shift);
    if (quotient != 0) --quotient;
    *remainder = a - PortableUint128{quotient} * b;
    if (*remainder >= b) {
        ++quotient;
        *remainder -= b;
    }
    return quotient;
}

class PortableInt128 {
public:
    PortableInt128() = default;
    template <typename T, int128_detail::IfIntegral<T> = 0>
    constexpr PortableInt128(T value) : bits_(value) {}  // implicit, as the built-in conversion
    // The same bits, as the built-in conversions between the two types.
    constexpr explicit PortableInt128(PortableUint128 bits) : bits_(bits) {}
    constexpr explicit operator PortableUint128() const { return bits_; }

    template <typename T, int128_detail::IfIntegral<T> = 0>
    constexpr explicit operator T() const {
        return static_cast<T>(bits_);
    }

    // Wrapping arithmetic is the same on the bits as for the unsigned type.
    friend constexpr PortableInt128 operator+(PortableInt128 a, PortableInt128 b) {
        return PortableInt128{a.bits_ + b.bits_};
    }
    friend constexpr PortableInt128 operator-(PortableInt128 a, PortableInt128 b) {
        return PortableInt128{a.bits_ - b.bits_};
    }
    friend constexpr PortableInt128 operator-(PortableInt128 a) { return PortableInt128{-a.bits_}; }
    friend constexpr PortableInt128 operator*(PortableInt128 a, PortableInt128 b) {
        return PortableInt128{a.bits_ * b.bits_};
    }
    // Truncated towards zero, the remainder taking the dividend's sign.
    friend constexpr PortableInt128 operator/(PortableInt128 a, PortableInt128 b) {
        PortableUint128 remainder;
        const PortableUint128 quotient =
            PortableUint128::Divide(a.Magnitude(), b.Magnitude(), &remainder);
        return PortableInt128{(a < 0) != (b < 0) ? -quotient : quotient};
    }
    friend constexpr PortableInt128 operator%(PortableInt128 a, PortableInt128 b) {
        PortableUint128 remainder;
        PortableUint128::Divide(a.Magnitude(), b.Magnitude(), &remainder);
        return PortableInt128{a < 0 ? -remainder : remainder};
    }

    friend constexpr PortableInt128 operator&(PortableInt128 a, PortableInt128 b) {
        return PortableInt128{a.bits_ & b.bits_};
    }
    friend constexpr PortableInt128 operator|(PortableInt128 a, PortableInt128 b) {
        return PortableInt128{a.bits_ | b.bits_};
    }
    friend constexpr PortableInt128 operator^(PortableInt128 a, PortableInt128 b) {
        return PortableInt128{a.bits_ ^ b.bits_};
    }
    friend constexpr PortableInt128 operator~(PortableInt128 a) { return PortableInt128{~a.bits_}; }

    friend constexpr PortableInt128 operator<<(PortableInt128 a, int n) {
        return PortableInt128{a.bits_ << n};
    }
    // Arithmetic: the sign fills the bits vacated at the top.
    friend constexpr PortableInt128 operator>>(PortableInt128 a, int n) {
        const auto high = static_cast<std::int64_t>(a.bits_.High());
        if (n >= 64) {
            return PortableInt128{
                PortableUint128::FromHalves(static_cast<std::uint64_t>(high >> 63),
                                            static_cast<std::uint64_t>(high >> (n - 64)))};
        }
        const PortableUint128 logical = a.bits_ >> n;
        return PortableInt128{
            PortableUint128::FromHalves(static_cast<std::uint64_t>(high >> n), logical.Low())};
    }

    friend constexpr bool operator==(PortableInt128 a, PortableInt128 b) {
        return a.bits_ == b.bits_;
    }
    friend constexpr std::strong_ordering operator<=>(PortableInt128 a, PortableInt128 b) {
        const auto a_high = static_cast<std::int64_t>(a.bits_.High());
        const auto b_high = static_cast<std::int64_t>(b.bits_.High());
        if (a_high != b_high) return a_high <=> b_high;
        return a.bits_.Low() <=> b.bits_.Low();
    }

    constexpr PortableInt128& operator+=(PortableInt128 b) { return *this = *this + b; }
    constexpr PortableInt128& operator-=(PortableInt128 b) { return *this = *this - b; }
    constexpr PortableInt128& operator*=(PortableInt128 b) { return *this = *this * b; }
    constexpr PortableInt128& operator/=(PortableInt128 b) { return *this = *this / b; }
    constexpr PortableInt128& operator%=(PortableInt128 b) { return *this = *this % b; }
    constexpr PortableInt128& operator&=(PortableInt128 b) { return *this = *this & b; }
    constexpr PortableInt128& operator|=(PortableInt128 b) { return *this = *this | b; }
    constexpr PortableInt128& operator^=(PortableInt128 b) { return *this = *this ^ b; }
    constexpr PortableInt128& operator<<=(int n) { return *this = *this << n; }
    constexpr PortableInt128& operator>>=(int n) { return *this = *this >> n; }

private:
    constexpr PortableUint128 Magnitude() const {
        return static_cast<std::int64_t>(bits_.High()) < 0 ? -bits_ : bits_;
    }

    PortableUint128 bits_;
};

}  // namespace rt
