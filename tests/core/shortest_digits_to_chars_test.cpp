// The shortest digits against the C++ library's own shortest to_chars, on
// builds whose library has a floating-point one.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "runtime/double_bits.h"
#include "runtime/shortest_digits.h"
#include "shortest_digits_sample.h"

namespace {

// to_chars' scientific form "d.ddde±XX" as digits and an exponent in the
// form 0.DIGITS x 10^exponent.
rt::DecimalDigits LibraryDigits(double value) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') digits += text[i];
    }
    return {digits, std::atoi(text.c_str() + e + 1) + 1};
}

void ExpectLikeTheLibrary(std::uint64_t bits) {
    const double value = rt::DoubleOfBits(bits);
    const rt::DecimalDigits ours = rt::ShortestDecimalDigits(value);
    const rt::DecimalDigits library = LibraryDigits(value);
    ASSERT_EQ(ours.digits, library.digits) << value;
    ASSERT_EQ(ours.exponent, library.exponent) << value;
}

// Bit patterns over the whole positive range, subnormals included.
TEST(ShortestDecimalDigitsAgainstToChars, RandomBitPatterns) {
    std::uint64_t state = 1;
    for (int i = 0; i < 300000; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        ExpectLikeTheLibrary((state >> 1) % 0x7FF0000000000000u + 1);
    }
}

// The number the other builds are held to.
TEST(ShortestDecimalDigitsAgainstToChars, SampleDigest) {
    EXPECT_EQ(shortest_sample::Digest(LibraryDigits), shortest_sample::kLibraryDigest);
}

// Each power of two, where the double below is nearer than the one above,
// and its neighbours; the smallest numbers of few bits.
TEST(ShortestDecimalDigitsAgainstToChars, PowersOfTwoAndSubnormals) {
    for (std::uint64_t field = 1; field < 0x7FF; ++field) {
        const std::uint64_t power = field << 52;
        ExpectLikeTheLibrary(power);
        ExpectLikeTheLibrary(power - 1);
        ExpectLikeTheLibrary(power + 1);
    }
    for (std::uint64_t bits = 1; bits < 5000; ++bits) ExpectLikeTheLibrary(bits);
}

}  // namespace
