// Text rounded to odd in the extended format and from there to double,
// against the C library's strtod, which rounds once: on texts right beside
// the midpoints between doubles, where rounding twice to nearest goes wrong.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

#include "runtime/double_bits.h"
#include "runtime/extended.h"
#include "runtime/str_to_float.h"

namespace {

double ReadOnce(const char* text) {
    return rt::ToDouble(rt::StrToFloat(text, '.', rt::DecimalRounding::kToOdd));
}

// The midpoint above a random double, written to 25 digits: a little above
// or below it, or on it when it is that short. The host's long double holds
// the midpoint exactly.
TEST(RoundToDoubleAgainstStrtod, TextsBesideTheMidpoints) {
    std::uint64_t state = 7;
    int twice_wrong = 0;
    for (int i = 0; i < 100000; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        const double below = rt::DoubleOfBits((state >> 1) % 0x7FEFFFFFFFFFFFFFu + 1);
        const long double midpoint =
            (static_cast<long double>(below) + std::nextafter(below, INFINITY)) / 2;
        char text[64];
        std::snprintf(text, sizeof text, "%.25Le", midpoint);
        ASSERT_EQ(ReadOnce(text), std::strtod(text, nullptr)) << text;
        twice_wrong += rt::ToDouble(rt::StrToFloat(text, '.')) != std::strtod(text, nullptr);
    }
    // The test's texts are the hard ones: rounding to nearest twice misses
    // on many of them.
    EXPECT_GT(twice_wrong, 1000);
}

// Chi-square values as people type them: up to 8 digits.
TEST(RoundToDoubleAgainstStrtod, ShortTexts) {
    std::uint64_t state = 11;
    for (int i = 0; i < 200000; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        char text[32];
        std::snprintf(text, sizeof text, "%u.%06u", static_cast<unsigned>(state >> 58) * 3,
                      static_cast<unsigned>((state >> 20) % 1000000));
        ASSERT_EQ(ReadOnce(text), std::strtod(text, nullptr)) << text;
    }
}

}  // namespace
