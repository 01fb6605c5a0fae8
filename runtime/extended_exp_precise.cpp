// e^y in fixed point of `fraction` 64-bit words below the point and one
// above, all nonnegative and rounded down at every step, with a bound of the
// error carried along. The precision starts at 192 bits and doubles while a
// value within the bound could round otherwise. e^y is transcendental for
// y != 0, never a midpoint, so some precision decides.
//
// In practice the first does: its error stays below 2^-167 relative (mostly
// k times the error of ln 2), far below the distance of the nearest cases
// from a midpoint: about 2^-63 * 2^-70 for the 2^70 arguments computed, taken
// as random, and at least y^2/2 > 2^-131 near 1, where 1 + y can be a
// midpoint itself.
//
// Steps: ln 2 from its series; k with r = y - k ln2 in [0, 2 ln2]; e^r from
// its Taylor series; e^y = e^r * 2^k.
#include "runtime/extended_exp_precise.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/extended_exp_table.h"
#include "runtime/uint128.h"

namespace rt {
namespace {

using Words = std::vector<std::uint64_t>;  // the lowest word first

constexpr long kInfinityBiased = 0x7FFF;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

bool IsZero(const Words& a) {
    for (const std::uint64_t word : a) {
        if (word != 0) return false;
    }
    return true;
}

void Add(Words& a, const Words& b) {
    Uint128 carry = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        carry += Uint128{a[i]} + b[i];
        a[i] = static_cast<std::uint64_t>(carry);
        carry >>= 64;
    }
}

// a -= b for a >= b.
void Subtract(Words& a, const Words& b) {
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Uint128 difference = Uint128{a[i]} - b[i] - borrow;
        a[i] = static_cast<std::uint64_t>(difference);
        borrow = static_cast<std::uint64_t>(difference >> 64) != 0 ? 1 : 0;
    }
}

void MultiplyBy(Words& a, std::uint64_t factor) {
    Uint128 carry = 0;
    for (std::uint64_t& word : a) {
        carry += Uint128{word} * factor;
        word = static_cast<std::uint64_t>(carry);
        carry >>= 64;
    }
}

void DivideBy(Words& a, std::uint64_t divisor) {
    Uint128 remainder = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        const Uint128 current = (remainder << 64) | a[i];
        a[i] = static_cast<std::uint64_t>(current / divisor);
        remainder = current % divisor;
    }
}

// a * b rounded down to the same fixed point; the product stays below 2^64.
Words Multiply(const Words& a, const Words& b, std::size_t fraction) {
    const std::size_t n = a.size();
    Words full(2 * n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        Uint128 carry = 0;
        for (std::size_t j = 0; j < n; ++j) {
            carry += Uint128{a[i]} * b[j] + full[i + j];
            full[i + j] = static_cast<std::uint64_t>(carry);
            carry >>= 64;
        }
        full[i + n] = static_cast<std::uint64_t>(carry);
    }
    return Words(full.begin() + static_cast<std::ptrdiff_t>(fraction),
                 full.begin() + static_cast<std::ptrdiff_t>(fraction + n));
}

// ln 2 = sum over k >= 0 of 2 / ((2k + 1) 3^(2k + 1)), at most the true
// value. Each power of 1/9 is off by less than 1.125 units of the last place,
// each term by less than 2.125, and the terms left out when the power reaches
// 0 sum to less than 1.27: *error bounds the units it is short by.
Words Ln2(std::size_t fraction, std::uint64_t* error) {
    Words sum(fraction + 1, 0);
    Words power(fraction + 1, 0);  // 2 / 3^(2k + 1)
    power[fraction] = 2;
    DivideBy(power, 3);
    std::uint64_t k = 0;
    for (; !IsZero(power); ++k) {
        Words term = power;
        DivideBy(term, 2 * k + 1);
        Add(sum, term);
        DivideBy(power, 9);
    }
    *error = 3 * k + 3;
    return sum;
}

// |y| = significand * 2^(exponent - 63), exactly, for exponent >= -65.
Words Magnitude(ExtendedBits y, std::size_t fraction) {
    const int exponent = (y.sign_exponent & kExtendedExponentMask) - kExtendedBias;
    const auto position =
        static_cast<std::size_t>(static_cast<long>(64 * fraction) + exponent - 63);
    Words words(fraction + 1, 0);
    const std::size_t word = position / 64;
    const unsigned bit = position % 64;
    words[word] = y.significand << bit;
    if (bit != 0) words[word + 1] = y.significand >> (64 - bit);
    return words;
}

bool Bit(const Words& x, long position) {
    if (position < 0 || position >= static_cast<long>(64 * x.size())) return false;
    return ((x[static_cast<std::size_t>(position / 64)] >> (position % 64)) & 1) != 0;
}

// Rounds x * 2^lsb_exponent, x > 2^64, to the extended format, halves up.
ExtendedResult RoundHalfUp(const Words& x, long lsb_exponent) {
    long top = static_cast<long>(64 * x.size()) - 1;
    while (!Bit(x, top)) --top;
    long biased = top + lsb_exponent + kExtendedBias;
    if (biased >= kInfinityBiased) return {{}, Fault::kOverflow};
    long dropped = top - 63;  // bits of x below the significand
    if (biased <= 0) {
        dropped += 1 - biased;
        biased = 0;
    }
    std::uint64_t significand = 0;
    for (int i = 63; i >= 0; --i) significand = (significand << 1) | (Bit(x, dropped + i) ? 1 : 0);
    if (Bit(x, dropped - 1)) {
        ++significand;
        if (significand == 0) {
            significand = kIntegerBit;
            if (++biased == kInfinityBiased) return {{}, Fault::kOverflow};
        } else if (biased == 0 && significand == kIntegerBit) {
            biased = 1;
        }
    }
    return {{significand, static_cast<std::uint16_t>(biased)}};
}

bool SameResult(const ExtendedResult& a, const ExtendedResult& b) {
    return a.fault == b.fault && (a.fault != Fault::kNone || a.value == b.value);
}

}  // namespace

ExtendedResult ExpExtendedPrecise(ExtendedBits y) {
    const bool negative = (y.sign_exponent & kExtendedSignBit) != 0;
    const int exponent = (y.sign_exponent & kExtendedExponentMask) - kExtendedBias;

    // q = floor(|y| / ln2) up to 1 either way, from |y|/ln2 * (1 + 2^-63);
    // k = q - 1 for y >= 0 and -(q + 2) for y < 0 puts y/ln2 - k in (0, 2].
    const Uint128 scaled = Uint128{y.significand} * exp_table::kInvLn2;  // |y|/ln2 * 2^(126 - e)
    const int shift = 126 - exponent;
    const long q = shift >= 128 ? 0 : static_cast<long>(scaled >> shift);
    const long k = negative ? -(q + 2) : q - 1;
    const auto k_magnitude = static_cast<std::uint64_t>(k < 0 ? -k : k);

    for (std::size_t fraction = 3;; fraction *= 2) {
        std::uint64_t ln2_error = 0;
        const Words ln2 = Ln2(fraction, &ln2_error);

        // r = y - k ln2 in [0, 1.39); ln2 being low makes r high by up to
        // |k| ln2_error units.
        const Words y_magnitude = Magnitude(y, fraction);
        Words r = ln2;
        MultiplyBy(r, k_magnitude);
        if (k >= 0) {
            Words difference = y_magnitude;
            Subtract(difference, r);
            r = difference;
        } else if (negative) {
            Subtract(r, y_magnitude);
        } else {
            Add(r, y_magnitude);
        }

        // e^r = sum of r^i / i!, each term from the last, rounded down twice.
        // A term is off by less than 3.1 units, the terms left out sum to
        // less than 6.2, and r's error grows by e^r < 4.02.
        Words sum(fraction + 1, 0);
        sum[fraction] = 1;
        Words term = sum;
        std::uint64_t terms = 0;
        for (std::uint64_t i = 1;; ++i) {
            term = Multiply(term, r, fraction);
            DivideBy(term, i);
            if (IsZero(term)) break;
            Add(sum, term);
            ++terms;
        }
        Words error(fraction + 1, 0);
        error[0] = 4 * terms + 8 + 5 * (k_magnitude * ln2_error + 1);

        const long lsb_exponent = k - static_cast<long>(64 * fraction);
        Words lower = sum;
        Subtract(lower, error);
        Words upper = sum;
        Add(upper, error);
        const ExtendedResult result = RoundHalfUp(lower, lsb_exponent);
        if (SameResult(result, RoundHalfUp(upper, lsb_exponent))) return result;
    }
}

}  // namespace rt
