// A double's leading decimal digits, correctly rounded with ties to even, in
// our own integer arithmetic: the digits the number formatting starts from.
#include <cfloat>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "runtime/decimal_digits.h"

namespace {

TEST(LeadingDecimalDigits, Table) {
    const struct {
        double value;
        int count;
        const char* digits;
        int exponent;
    } cases[] = {
        {0.0, 18, "000000000000000000", 1},
        {1.0, 3, "100", 1},
        {0.125, 2, "12", 0},  // a tie, to the even digit
        {0.375, 2, "38", 0},  // a tie, to the even digit
        {9.5, 1, "1", 2},     // a tie that carries into the next decade
        {99.96, 2, "10", 3},  // rounding up into the next decade
        {0.1, 18, "100000000000000006", 0},
        {DBL_MAX, 18, "179769313486231571", 309},
        {DBL_TRUE_MIN, 18, "494065645841246544", -323},
        {DBL_MIN, 19, "2225073858507201383", -307},
        {18446744073709551615.0, 19, "1844674407370955162", 20},
    };
    for (const auto& c : cases) {
        const rt::DecimalDigits d = rt::LeadingDecimalDigits(c.value, c.count);
        EXPECT_EQ(d.digits, c.digits) << c.value << " to " << c.count;
        EXPECT_EQ(d.exponent, c.exponent) << c.value << " to " << c.count;
    }
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
// The C++ library's own conversion, where it has one, on doubles of every
// magnitude and every digit count.
TEST(LeadingDecimalDigits, AgreesWithToChars) {
    std::uint64_t state = 20261218;
    for (int i = 0; i < 200000; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        std::uint64_t bits = state & 0x7FEFFFFFFFFFFFFFull;  // finite, positive
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        const int count = 1 + static_cast<int>((state >> 60) % 19);
        char text[64];
        const auto end =
            std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, count - 1)
                .ptr;
        const std::string scientific(text, end);
        std::string digits;
        for (char c : scientific.substr(0, scientific.find('e'))) {
            if (c != '.') digits += c;
        }
        const int exponent = std::stoi(scientific.substr(scientific.find('e') + 1)) + 1;
        const rt::DecimalDigits d = rt::LeadingDecimalDigits(value, count);
        ASSERT_EQ(d.digits, digits) << scientific;
        ASSERT_EQ(d.exponent, exponent) << scientific;
    }
}
#endif

}  // namespace
