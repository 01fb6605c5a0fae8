// A fixed sample of doubles over the whole range, subnormals included, and
// one number folded from their shortest digits: the host build holds the
// number to the C++ library's own shortest to_chars, every build to the
// number, so that a build whose library has no to_chars is checked too.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/decimal_digits.h"
#include "runtime/double_bits.h"

namespace shortest_sample {

inline constexpr int kCount = 5000;

// Folded from the C++ library's shortest digits of the sample on x86-64
// Linux (ShortestDecimalDigitsAgainstToChars checks it still is).
inline constexpr std::uint64_t kLibraryDigest = 0xE5CA0E2AFB29E16Cu;

inline double ValueAt(int index) {
    std::uint64_t z = static_cast<std::uint64_t>(index) * 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    z ^= z >> 31;
    // Positive and finite: every exponent field but the top one.
    return rt::DoubleOfBits((z >> 1) % 0x7FF0000000000000u + 1);
}

template <class DigitsOf>
std::uint64_t Digest(DigitsOf digits_of) {
    std::uint64_t digest = 0xCBF29CE484222325u;  // FNV-1a
    const auto fold = [&digest](unsigned char byte) { digest = (digest ^ byte) * 0x100000001B3u; };
    for (int i = 0; i < kCount; ++i) {
        const rt::DecimalDigits digits = digits_of(ValueAt(i));
        for (char c : digits.digits + "e" + std::to_string(digits.exponent) + ";") {
            fold(static_cast<unsigned char>(c));
        }
    }
    return digest;
}

}  // namespace shortest_sample
