#include "runtime/soft/soft_extended.h"

#include <array>
#include <cstring>
#include <utility>

namespace rt::soft {
namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;
using i128 = __int128;

constexpr u64 kIntegerBit = u64{1} << 63;
constexpr u64 kHalf = u64{1} << 63;   // of the bits below the last significand bit
constexpr int kMaxExponent = 0x7FFE;  // the largest exponent field of a finite value

constexpr ExtendedResult Faulted(Fault fault) { return {{}, fault}; }
constexpr ExtendedResult Zero(std::uint16_t sign) { return {{0, sign}}; }

constexpr int ExponentField(ExtendedBits x) { return x.sign_exponent & kExtendedExponentMask; }
constexpr std::uint16_t SignOf(ExtendedBits x) { return x.sign_exponent & kExtendedSignBit; }
constexpr bool IsZero(ExtendedBits x) { return ExponentField(x) == 0 && x.significand == 0; }

// A nonzero exponent field with the integer bit clear: an unnormal (a
// pseudo-zero among them), a pseudo-infinity or a pseudo-NaN. No operation
// produces one; the x87 unit refuses it as an operand with an invalid
// operation, and so do these. A pseudo-denormal (exponent field 0, integer
// bit set) the unit takes as the denormal it stands for, with the value it
// would have at exponent field 1; Normalize reads it so.
constexpr bool IsUnsupported(ExtendedBits x) {
    return ExponentField(x) != 0 && (x.significand & kIntegerBit) == 0;
}

// Both operands normal with their integer bits set: the common case, which
// takes no look at zeros, denormals or unsupported encodings.
constexpr bool BothNormal(ExtendedBits a, ExtendedBits b) {
    return ExponentField(a) != 0 && ExponentField(b) != 0 &&
           (a.significand & b.significand & kIntegerBit) != 0;
}

// Round to nearest-even of a significand followed by the bits below it: a
// half rounds up only from an odd significand. Without a branch, which the
// rounding of ordinary data would mispredict half the time: below + 2^63 - 1
// carries out of 64 bits exactly when below > 2^63, and one more from an odd
// significand exactly when below = 2^63 too.
constexpr u64 RoundsUp(u64 significand, u64 below) {
    const u64 sum = below + (kHalf - 1) + (significand & 1);
    return sum < below ? 1 : 0;
}

// A nonzero operand with its significand shifted until bit 63 is set; the
// exponent of a denormal falls below 1 by the shift.
struct Normalized {
    int exponent;
    u64 significand;
};

Normalized Normalize(ExtendedBits x) {
    const int exponent = ExponentField(x);
    if (exponent != 0) return {exponent, x.significand};
    const int shift = __builtin_clzll(x.significand);
    return {1 - shift, x.significand << shift};
}

// A result below the normal range, given as for RoundAndPack: shifted to
// the denormal's fixed exponent, then rounded once. Rounding up out of the
// largest denormal sets the integer bit, and the result becomes the
// smallest normal.
[[gnu::noinline]] ExtendedResult RoundTiny(std::uint16_t sign, int exponent, u64 significand,
                                           u64 below) {
    const int shift = 1 - exponent;
    if (shift >= 128) {
        below = 1;  // the value is nonzero and far below half the smallest denormal
        significand = 0;
    } else if (shift > 64) {
        const int s = shift - 64;
        const bool lost = below != 0 || (significand << (64 - s)) != 0;
        below = (significand >> s) | static_cast<u64>(lost);
        significand = 0;
    } else if (shift == 64) {
        below = significand | static_cast<u64>(below != 0);
        significand = 0;
    } else {
        const bool lost = (below << (64 - shift)) != 0;
        below = (below >> shift) | (significand << (64 - shift)) | static_cast<u64>(lost);
        significand >>= shift;
    }
    significand += RoundsUp(significand, below);
    const auto exponent_field = static_cast<std::uint16_t>(significand >> 63);
    return {{significand, static_cast<std::uint16_t>(sign | exponent_field)}};
}

// The value (significand + below / 2^64) * 2^(exponent - bias - 63), with
// bit 63 of the significand set, rounded to the extended format. Bit 63 of
// `below` is the first bit under the significand; any further nonzero bits
// need only leave some bit under it set.
inline ExtendedResult RoundAndPack(std::uint16_t sign, int exponent, u64 significand, u64 below) {
    if (exponent < 1) [[unlikely]] {
        return RoundTiny(sign, exponent, significand, below);
    }
    significand += RoundsUp(significand, below);
    if (significand == 0) [[unlikely]] {  // carried out of all ones
        significand = kIntegerBit;
        ++exponent;
    }
    if (exponent > kMaxExponent) [[unlikely]] {
        return Faulted(Fault::kOverflow);
    }
    return {{significand, static_cast<std::uint16_t>(sign | exponent)}};
}

// Nonzero operands, normalised. The larger magnitude's significand sits at
// bits 63-126 of 128; the smaller one's is shifted right from there by the
// exponent difference, with the bits it loses kept as one sticky bit 0: far
// enough below the rounding position after any normalising shift (at most
// two bits when bits are lost) that the rounding sees the exact sum. The
// operands are ordered and the smaller negated by selects rather than
// branches, which ordinary data would mispredict.
inline ExtendedResult AddNormalized(std::uint16_t sign_a, Normalized a, std::uint16_t sign_b,
                                    Normalized b) {
    // Magnitudes order as (exponent, significand); a denormal's exponent,
    // normalised, is above -64.
    const u128 key_a = (static_cast<u128>(a.exponent + 64) << 64) | a.significand;
    const u128 key_b = (static_cast<u128>(b.exponent + 64) << 64) | b.significand;
    const u64 b_larger = u64{0} - static_cast<u64>(key_a < key_b);  // all ones or none
    const auto pick = [b_larger](u64 from_a, u64 from_b) {
        return from_a ^ ((from_a ^ from_b) & b_larger);
    };
    const auto big_exponent = static_cast<int>(pick(a.exponent, b.exponent));
    const Normalized big = {big_exponent, pick(a.significand, b.significand)};
    const Normalized small = {static_cast<int>(pick(b.exponent, a.exponent)),
                              pick(b.significand, a.significand)};
    const auto sign = static_cast<std::uint16_t>(pick(sign_a, sign_b));

    const int difference = big.exponent - small.exponent;
    const u128 big_bits = static_cast<u128>(big.significand) << 63;
    u128 small_bits;
    if (difference < 64) [[likely]] {
        small_bits = (static_cast<u128>(small.significand) << 63) >> difference;
    } else if (difference < 127) {
        const int shift = difference - 63;
        const bool lost = (small.significand << (64 - shift)) != 0;
        small_bits = (small.significand >> shift) | static_cast<u64>(lost);
    } else {
        small_bits = 1;
    }
    const u128 negate = u128{0} - static_cast<u128>(sign_a != sign_b);  // all ones or none
    u128 sum = big_bits + ((small_bits ^ negate) - negate);
    if (sum == 0) return Zero(0);  // exact cancellation gives +0
    const auto high = static_cast<u64>(sum >> 64);
    const int shift =
        high != 0 ? __builtin_clzll(high) : 64 + __builtin_clzll(static_cast<u64>(sum));
    sum <<= shift;
    return RoundAndPack(sign, big.exponent + 1 - shift, static_cast<u64>(sum >> 64),
                        static_cast<u64>(sum));
}

// An operand passed through unchanged, as the unit gives it back: a
// pseudo-denormal in its normal form, exponent field 1.
constexpr ExtendedBits Canonical(ExtendedBits x) {
    if (ExponentField(x) == 0 && (x.significand & kIntegerBit) != 0) {
        return {x.significand, static_cast<std::uint16_t>(x.sign_exponent | 1)};
    }
    return x;
}

[[gnu::noinline]] ExtendedResult AddWithZeroOrDenormal(ExtendedBits a, ExtendedBits b) {
    if (IsUnsupported(a) || IsUnsupported(b)) return Faulted(Fault::kInvalidOp);
    if (IsZero(a)) {
        if (IsZero(b)) return Zero(SignOf(a) & SignOf(b));  // -0 only from -0 + -0
        return {Canonical(b)};
    }
    if (IsZero(b)) return {Canonical(a)};
    return AddNormalized(SignOf(a), Normalize(a), SignOf(b), Normalize(b));
}

inline ExtendedResult MultiplyNormalized(std::uint16_t sign, Normalized a, Normalized b) {
    const u128 product = static_cast<u128>(a.significand) * b.significand;
    auto high = static_cast<u64>(product >> 64);
    auto low = static_cast<u64>(product);
    // The product of two significands in [2^63, 2^64) has bit 127 or 126 as its top.
    const u64 shift = ~high >> 63;
    high = (high << shift) | ((low >> 63) & shift);
    low <<= shift;
    return RoundAndPack(sign, a.exponent + b.exponent - kExtendedBias + 1 - static_cast<int>(shift),
                        high, low);
}

[[gnu::noinline]] ExtendedResult MultiplyWithZeroOrDenormal(std::uint16_t sign, ExtendedBits a,
                                                            ExtendedBits b) {
    if (IsUnsupported(a) || IsUnsupported(b)) return Faulted(Fault::kInvalidOp);
    if (IsZero(a) || IsZero(b)) return Zero(sign);
    return MultiplyNormalized(sign, Normalize(a), Normalize(b));
}

// The 64-bit quotient and remainder of a 128-bit numerator whose high half is
// below the divisor.
struct QuotientRemainder {
    u64 quotient;
    u64 remainder;
};

inline QuotientRemainder DivideWide(u128 numerator, u64 divisor) {
#if defined(__x86_64__)
    // One divide instruction; the compiler would call a routine for the
    // general 128-bit quotient.
    u64 quotient;
    u64 remainder;
    asm("divq %4"
        : "=a"(quotient), "=d"(remainder)
        : "a"(static_cast<u64>(numerator)), "d"(static_cast<u64>(numerator >> 64)), "rm"(divisor)
        : "cc");
    return {quotient, remainder};
#else
    const auto quotient = static_cast<u64>(numerator / divisor);
    return {quotient, static_cast<u64>(numerator) - quotient * divisor};
#endif
}

inline ExtendedResult DivideNormalized(std::uint16_t sign, Normalized a, Normalized b) {
    // The quotient of the significands, scaled to [2^63, 2^64).
    const int shift = a.significand < b.significand ? 64 : 63;
    const auto [quotient, remainder] =
        DivideWide(static_cast<u128>(a.significand) << shift, b.significand);
    // The rest of the quotient is remainder / divisor: its first bit, and a
    // sticky bit for anything after it.
    const u64 complement = b.significand - remainder;
    const u64 below = remainder >= complement ? kHalf | static_cast<u64>(remainder != complement)
                                              : static_cast<u64>(remainder != 0);
    return RoundAndPack(sign, a.exponent - b.exponent + kExtendedBias + 63 - shift, quotient,
                        below);
}

[[gnu::noinline]] ExtendedResult DivideWithZeroOrDenormal(std::uint16_t sign, ExtendedBits a,
                                                          ExtendedBits b) {
    if (IsUnsupported(a) || IsUnsupported(b)) return Faulted(Fault::kInvalidOp);
    if (IsZero(b)) return Faulted(IsZero(a) ? Fault::kInvalidOp : Fault::kZeroDivide);
    if (IsZero(a)) return Zero(sign);
    return DivideNormalized(sign, Normalize(a), Normalize(b));
}

// Square root of a number below 2^32, rounded down; for building the table.
constexpr u64 RootBelow(u64 n) {
    u64 root = 0;
    for (u64 bit = u64{1} << 31; bit != 0; bit >>= 1) {
        if ((root + bit) * (root + bit) <= n) root += bit;
    }
    return root;
}

// 1/sqrt(x) in 0.16 fixed point at the middle of each interval
// [i/32, (i+1)/32) of x in [1, 4), i from 32 to 127:
// 2^16 / sqrt((2i+1)/64) = sqrt(2^38 / (2i+1)).
constexpr auto kInverseRoots = [] {
    std::array<std::uint16_t, 96> table{};
    for (int i = 32; i < 128; ++i) {
        table[i - 32] = static_cast<std::uint16_t>(RootBelow((u64{1} << 38) / (2 * i + 1)));
    }
    return table;
}();

// The root estimate s of n moved by (n - s^2) / 2s, with r 2^-96 for 1/2s;
// the residual is taken in 64 bits as (n - s^2) / 2^scale. The result is
// kept in [2^63, 2^64), where the root of n lies.
u64 Corrected(u128 n, u64 s, u64 r, int scale) {
    const auto residual =
        static_cast<std::int64_t>(static_cast<i128>(n - static_cast<u128>(s) * s) >> scale);
    const i128 corrected = s + ((static_cast<i128>(residual) * r) >> (96 - scale));
    if (corrected < static_cast<i128>(kIntegerBit)) return kIntegerBit;
    if (corrected > static_cast<i128>(~u64{0})) return ~u64{0};
    return static_cast<u64>(corrected);
}

struct RootRemainder {
    u64 root;
    u128 remainder;
};

// floor(sqrt(n)) and n minus its square, for n in [2^126, 2^128). An
// estimate of 1/sqrt from the table, refined twice by Newton's iteration in
// 32-bit fixed point, gives a root good to about 26 bits; two corrections by
// the exact residual, each adding (n - s^2) / 2s, bring it within a unit or
// two, and the last steps make it exact.
RootRemainder WideRoot(u128 n) {
    const auto x = static_cast<u64>(n >> 96);          // n / 2^126 in [1, 4), 2.30 fixed point
    u64 r = u64{kInverseRoots[(x >> 25) - 32]} << 16;  // 1/sqrt(x), 0.32 fixed point
    for (int i = 0; i < 2; ++i) {
        const u64 root = (x * r) >> 32;          // sqrt(x), 2.30
        const u64 one = (root * r) >> 32;        // x r^2, 2.30
        r = (r * ((u64{3} << 30) - one)) >> 31;  // r (3 - x r^2) / 2
    }
    // sqrt(n) = sqrt(x) 2^63, and 1 / (2 sqrt(n)) = r 2^-96.
    u64 root = (x * r) << 1;
    root = Corrected(n, root, r, 48);
    root = Corrected(n, root, r, 32);
    u128 square = static_cast<u128>(root) * root;
    while (square > n) {
        square -= 2 * static_cast<u128>(root) - 1;
        --root;
    }
    while (root != ~u64{0} && n - square > 2 * static_cast<u128>(root)) {
        square += 2 * static_cast<u128>(root) + 1;
        ++root;
    }
    return {root, n - square};
}

}  // namespace

ExtendedResult Add(ExtendedBits a, ExtendedBits b) {
    if (!BothNormal(a, b)) [[unlikely]] {
        return AddWithZeroOrDenormal(a, b);
    }
    return AddNormalized(SignOf(a), {ExponentField(a), a.significand}, SignOf(b),
                         {ExponentField(b), b.significand});
}

ExtendedResult Subtract(ExtendedBits a, ExtendedBits b) { return Add(a, Negate(b)); }

ExtendedResult Multiply(ExtendedBits a, ExtendedBits b) {
    const auto sign = static_cast<std::uint16_t>(SignOf(a) ^ SignOf(b));
    if (!BothNormal(a, b)) [[unlikely]] {
        return MultiplyWithZeroOrDenormal(sign, a, b);
    }
    return MultiplyNormalized(sign, {ExponentField(a), a.significand},
                              {ExponentField(b), b.significand});
}

ExtendedResult Divide(ExtendedBits a, ExtendedBits b) {
    const auto sign = static_cast<std::uint16_t>(SignOf(a) ^ SignOf(b));
    if (!BothNormal(a, b)) [[unlikely]] {
        return DivideWithZeroOrDenormal(sign, a, b);
    }
    return DivideNormalized(sign, {ExponentField(a), a.significand},
                            {ExponentField(b), b.significand});
}

ExtendedResult Sqrt(ExtendedBits a) {
    if (IsUnsupported(a)) [[unlikely]] {
        return Faulted(Fault::kInvalidOp);
    }
    if (IsZero(a)) return {a};  // the root of -0 is -0
    if (SignOf(a) != 0) return Faulted(Fault::kInvalidOp);
    const Normalized x = Normalize(a);
    // a = significand 2^(e - 63); an odd e leaves one more bit to the
    // significand so that the root's exponent is whole.
    const int e = x.exponent - kExtendedBias;
    const int odd = e & 1;
    const auto [root, remainder] = WideRoot(static_cast<u128>(x.significand) << (63 + odd));
    // The root is never halfway: n lies above (root + 1/2)^2 exactly when the
    // remainder exceeds the root. The rounded root stays below 2^64.
    const u64 rounded = root + static_cast<u64>(remainder > root);
    return {{rounded, static_cast<std::uint16_t>(kExtendedBias + (e >> 1))}};
}

DoubleResult ToDouble(ExtendedBits a) {
    if (IsUnsupported(a)) [[unlikely]] {
        return {0, Fault::kInvalidOp};
    }
    const u64 sign = static_cast<u64>(SignOf(a)) << 48;
    const int e = ExponentField(a) - kExtendedBias;
    const u64 significand = a.significand;
    u64 bits;
    if (e >= -1022 && e <= 1023) [[likely]] {
        const u64 kept = significand >> 11;
        const u64 below = significand << 53;
        // The integer bit adds one to the exponent field, and so does a
        // carry out of the significand when it rounds up.
        bits = (static_cast<u64>(e + 1022) << 52) + kept + RoundsUp(kept, below);
        if (bits >= u64{0x7FF} << 52) return {0, Fault::kOverflow};
    } else if (e > 1023) {
        return {0, Fault::kOverflow};
    } else {
        // Multiples of 2^-1074: the significand shifted right by 11 plus
        // the distance below 2^-1022. Zeros and denormals of the extended
        // format lie far below and give zero.
        const int shift = -1011 - e;
        if (shift > 64) {
            bits = 0;
        } else if (shift == 64) {
            bits = RoundsUp(0, significand);
        } else {
            const u64 kept = significand >> shift;
            bits = kept + RoundsUp(kept, significand << (64 - shift));
        }
    }
    bits |= sign;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return {value};
}

ExtendedBits FromInt64(std::int64_t n) {
    if (n == 0) return {};
    const auto sign = static_cast<std::uint16_t>(n < 0 ? kExtendedSignBit : 0);
    const u64 magnitude = n < 0 ? u64{0} - static_cast<u64>(n) : static_cast<u64>(n);
    const int shift = __builtin_clzll(magnitude);
    return {magnitude << shift, static_cast<std::uint16_t>(sign | (63 - shift + kExtendedBias))};
}

std::partial_ordering Compare(ExtendedBits a, ExtendedBits b) {
    auto is_nan = [](ExtendedBits x) {
        return ExponentField(x) == kExtendedExponentMask && (x.significand << 1) != 0;
    };
    if (is_nan(a) || is_nan(b) || IsUnsupported(a) || IsUnsupported(b)) {
        return std::partial_ordering::unordered;
    }
    // Zeros count as positive. Magnitudes order as (exponent, significand)
    // once a denormal's exponent field 0 is read as the 1 it stands for.
    const bool a_negative = SignOf(a) != 0 && !IsZero(a);
    const bool b_negative = SignOf(b) != 0 && !IsZero(b);
    if (a_negative != b_negative) {
        return a_negative ? std::partial_ordering::less : std::partial_ordering::greater;
    }
    auto magnitude = [](ExtendedBits x) {
        const int exponent = ExponentField(x);
        return (static_cast<u128>(exponent == 0 ? 1 : exponent) << 64) | x.significand;
    };
    const u128 ma = magnitude(a);
    const u128 mb = magnitude(b);
    if (ma == mb) return std::partial_ordering::equivalent;
    return (ma < mb) != a_negative ? std::partial_ordering::less : std::partial_ordering::greater;
}

}  // namespace rt::soft
