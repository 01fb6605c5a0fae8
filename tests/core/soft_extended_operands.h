// Pseudo-random operands for the extended arithmetic, the same sequence on
// every processor: mostly the hard cases, where a wrong rounding, a lost
// sticky bit or a wrong exponent shows. Exponents cover the whole range,
// with weight on the denormals, the smallest normals and the edges of
// overflow; significands on the patterns that put a result on or next to a
// halfway point; pairs on cancellation and on results at the overflow and
// underflow thresholds.
#pragma once

#include <cstdint>
#include <utility>

#include "runtime/extended_bits.h"

namespace soft_operands {

using rt::ExtendedBits;
using u64 = std::uint64_t;
using u128 = unsigned __int128;

constexpr int kBias = rt::kExtendedBias;
constexpr int kMaxExponent = 0x7FFE;
constexpr u64 kIntegerBit = u64{1} << 63;

// splitmix64.
class Random {
public:
    explicit Random(u64 seed) : state_(seed) {}

    u64 Next() {
        u64 z = state_ += 0x9E3779B97F4A7C15;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<u64>(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool OneIn(int n) { return Below(n) == 0; }

private:
    u64 state_;
};

// Exponent field 0 makes a denormal (or zero), any other a normal number.
inline ExtendedBits Make(bool negative, int exponent, u64 significand) {
    if (exponent < 0) exponent = 0;
    if (exponent > kMaxExponent) exponent = kMaxExponent;
    significand = exponent == 0 ? significand & ~kIntegerBit : significand | kIntegerBit;
    return {significand, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent)};
}

// Random high bits over `width` low bits in a pattern around a half:
// 0...0, 1...1, 10...0, 01...1, 10...01, or a few units above or below
// 10...0.
inline u64 PatternedLowBits(Random& random, int width) {
    if (width < 1 || width > 64) return random.Next();
    const u64 mask = width == 64 ? ~u64{0} : (u64{1} << width) - 1;
    const u64 top = u64{1} << (width - 1);
    const u64 patterns[] = {
        0, mask, top, top - 1, top | 1, top + random.Below(4), top - random.Below(8)};
    const u64 high = random.Next() & ~mask;
    return high | (patterns[random.Below(7)] & mask);
}

inline u64 NearPowerOfTwo(Random& random) {
    return random.OneIn(2) ? kIntegerBit + random.Below(8) : ~u64{0} - random.Below(8);
}

// Random bits, few bits (exact products and quotients that fall on a half),
// low bits in a pattern around a half, or next to a power of two.
inline u64 Significand(Random& random) {
    switch (random.Below(6)) {
    case 0:
    case 1:
        return random.Next();
    case 2: {
        u64 bits = 0;
        for (int n = random.Between(0, 3); n > 0; --n) bits |= u64{1} << random.Below(64);
        return bits;
    }
    case 3:
    case 4:
        return PatternedLowBits(random, random.Between(1, 64));
    default:
        return NearPowerOfTwo(random);
    }
}

// Anywhere in the range, near 1, denormal or barely normal (with small
// denormals too), zero, or near the largest exponent.
inline ExtendedBits Operand(Random& random) {
    const bool negative = random.OneIn(2);
    u64 significand = Significand(random);
    switch (random.Below(8)) {
    case 0:
    case 1:
    case 2:
        return Make(negative, random.Between(0, kMaxExponent), significand);
    case 3:
    case 4:
        return Make(negative, kBias + random.Between(-4, 4), significand);
    case 5:
        if (random.OneIn(2)) significand >>= random.Below(64);
        return Make(negative, random.Between(0, 2), significand);
    case 6:
        return Make(negative, 0, random.OneIn(8) ? 1 : 0);
    default:
        return Make(negative, kMaxExponent - random.Below(3), significand);
    }
}

// A random sign and significand; the random draws are made one per
// statement, in an order every compiler keeps.
inline ExtendedBits WithExponent(Random& random, int exponent) {
    const bool negative = random.OneIn(2);
    return Make(negative, exponent, Significand(random));
}

constexpr int ExponentOf(ExtendedBits x) { return x.sign_exponent & 0x7FFF; }
constexpr bool IsNegative(ExtendedBits x) { return (x.sign_exponent & 0x8000) != 0; }

// Sums and differences: independent operands, exponents a few apart or up
// to past the significand's width (the smaller operand then lies wholly
// under the rounding position), near-equal magnitudes (cancellation), or
// both near the overflow threshold.
inline std::pair<ExtendedBits, ExtendedBits> SumOperands(Random& random) {
    const ExtendedBits a = Operand(random);
    const bool negative = random.OneIn(2);
    switch (random.Below(6)) {
    case 0:
        return {a, Operand(random)};
    case 1:
    case 2:
        return {a, WithExponent(random, ExponentOf(a) - random.Between(-70, 70))};
    case 4:
        return {a, WithExponent(random, ExponentOf(a) - random.Between(62, 67))};
    case 3: {
        // Equal exponents or one apart, and the significand equal, a few
        // units off, or equal in its top bits only.
        u64 significand = a.significand;
        switch (random.Below(3)) {
        case 0:
            break;
        case 1:
            significand += static_cast<u64>(random.Between(-4, 4));
            break;
        default:
            significand ^= random.Next() >> random.Between(1, 63);
        }
        return {a, Make(negative, ExponentOf(a) + random.Between(-1, 1), significand)};
    }
    default:
        const ExtendedBits big = WithExponent(random, kMaxExponent - random.Below(2));
        return {big, WithExponent(random, kMaxExponent - random.Below(66))};
    }
}

// A significand whose `shift` low bits lie around a half, with an exponent;
// and a number a few units from a power of two, whose product with it or
// quotient keeps those bits or moves them by a few units, and puts bits
// under them. Shifted right by `shift` into a denormal, the result lies on or
// next to a half.
inline std::pair<ExtendedBits, u64> TinyTieOperands(Random& random, int shift, int exponent) {
    const bool negative = random.OneIn(2);
    const u64 significand = PatternedLowBits(random, shift + random.Between(-1, 1));
    return {Make(negative, exponent, significand), NearPowerOfTwo(random)};
}

// Products: independent operands, exponents whose sum puts the result at
// the overflow threshold or from 2^-16382 down to below the smallest
// denormal, or denormal results on or next to a half.
inline std::pair<ExtendedBits, ExtendedBits> ProductOperands(Random& random) {
    switch (random.Below(4)) {
    case 0: {
        const ExtendedBits a = Operand(random);
        return {a, Operand(random)};
    }
    case 1: {
        const int target = kMaxExponent + random.Between(-2, 1);
        const int ea = random.Between(target - kMaxExponent + kBias, kMaxExponent);
        const ExtendedBits a = WithExponent(random, ea);
        return {a, WithExponent(random, target + kBias - ea)};
    }
    case 2: {
        const int target = random.Between(-68, 2);
        const int ea = random.Between(1, kBias);
        const ExtendedBits a = WithExponent(random, ea);
        return {a, WithExponent(random, target + kBias - ea)};
    }
    default: {
        // The product's exponent is 1 - shift.
        const int shift = random.Between(1, 66);
        const int ea = random.Between(1, kBias - shift);
        const auto [a, b_significand] = TinyTieOperands(random, shift, ea);
        const bool negative = random.OneIn(2);
        return {a, Make(negative, kBias + 1 - shift - ea, b_significand)};
    }
    }
}

// Quotients: as products, with the divisor's exponent set for the
// threshold; zeros among the independent operands give the faults.
inline std::pair<ExtendedBits, ExtendedBits> QuotientOperands(Random& random) {
    switch (random.Below(4)) {
    case 0: {
        const ExtendedBits a = Operand(random);
        return {a, Operand(random)};
    }
    case 1: {
        const int target = kMaxExponent + random.Between(-1, 1);
        const int ea = random.Between(target - kBias + 1, kMaxExponent);
        const ExtendedBits a = WithExponent(random, ea);
        return {a, WithExponent(random, ea + kBias - target)};
    }
    case 2: {
        const int target = random.Between(-68, 2);
        const int ea = random.Between(1, kMaxExponent - kBias + target);
        const ExtendedBits a = WithExponent(random, ea);
        return {a, WithExponent(random, ea + kBias - target)};
    }
    default: {
        // The quotient's exponent is 1 - shift, or one less.
        const int shift = random.Between(1, 66);
        const int ea = random.Between(1, kMaxExponent - kBias + 1 - shift);
        const auto [a, b_significand] = TinyTieOperands(random, shift, ea);
        const bool negative = random.OneIn(2);
        return {a, Make(negative, ea + kBias - 1 + shift, b_significand)};
    }
    }
}

// A square root of a (a = 1 modulo 8) modulo 2^66, lifted one bit at a
// time: an odd x with x^2 = a modulo 2^k, k >= 3, gives x or x + 2^(k-1) with
// the square right modulo 2^(k+1). Wrapping at 2^128 keeps the low bits.
inline u128 RootModulo2To66(u128 a) {
    u128 x = 1;
    for (int k = 3; k < 66; ++k) {
        if (((x * x - a) >> k) & 1) x += u128{1} << (k - 1);
    }
    return x & ((u128{1} << 66) - 1);
}

// A root about halfway between two neighbours: n = s^2 + s -+ t with
// n divisible by 2^64 (t small and even) has sqrt(n) a hair below or above
// s + 1/2. s solves s(s+1) = +-t modulo 2^64, that is (2s+1)^2 = 1 +- 4t
// modulo 2^66; of s and -1-s, the one in [2^63, 2^64).
inline ExtendedBits NearHalfwayRootOperand(Random& random) {
    const bool above = random.OneIn(2);
    const auto t = static_cast<u128>(random.Below(1 << 20) * 2);
    const u128 y = RootModulo2To66(above ? 1 - 4 * t : 1 + 4 * t);
    u64 s = static_cast<u64>((y - 1) >> 1);
    if (s < kIntegerBit) s = ~s;
    const u128 n = above ? static_cast<u128>(s) * s + s + t : static_cast<u128>(s) * s + s - t;
    // n / 2^63 is a significand for an even exponent, n / 2^64 for an odd one
    // once n reaches 2^127.
    const bool odd = (n >> 127) != 0;
    const int e = 2 * random.Between(-8000, 8000) + (odd ? 1 : 0);
    return Make(false, e + kBias, static_cast<u64>(n >> (odd ? 64 : 63)));
}

// Square roots: any operand (negative ones fault), exact squares and their
// neighbours, and roots a hair from halfway.
inline ExtendedBits RootOperand(Random& random) {
    switch (random.Below(4)) {
    case 0:
        return Operand(random);
    case 1: {
        // A 32-bit root t: t^2 is the significand for an odd exponent when
        // it reaches 2^63, else 2 t^2 for an even one; give or take a unit.
        const u64 t = (random.Next() >> 32) | (u64{1} << 31);
        const bool odd = t * t >= kIntegerBit;
        const u64 significand = (odd ? t * t : 2 * t * t) + static_cast<u64>(random.Between(-1, 1));
        const int e = 2 * random.Between(-8191, 8191) + (odd ? 1 : 0);
        return Make(false, e + kBias, significand);
    }
    case 2:
        return NearHalfwayRootOperand(random);
    default:
        const int exponent = random.Between(0, 3);
        const u64 significand = Significand(random);
        return Make(false, exponent, significand >> random.Below(64));
    }
}

// Stores to double: exponents through the double range and past both ends,
// significands with the bits below the double's last bit in a pattern
// around a half, there or in the subnormal range.
inline ExtendedBits DoubleStoreOperand(Random& random) {
    const bool negative = random.OneIn(2);
    if (random.OneIn(6)) return Operand(random);
    const int e = random.OneIn(3) ? random.Between(-1080, -1015) : random.Between(-1100, 1024);
    const int dropped = 11 + (e < -1022 ? -1022 - e : 0);
    u64 significand = PatternedLowBits(random, dropped + random.Between(-1, 1));
    if (random.OneIn(8)) significand |= ~u64{0} << 52;  // near a carry into the exponent
    return Make(negative, e + kBias, significand);
}

}  // namespace soft_operands
