// Decimal digits with a power of ten to the extended format: exact values,
// the ends of the range, ties between neighbours written out in full, and
// pasted texts of millions of digits.
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/decimal_to_extended.h"

namespace {

using rt::DecimalToExtended;
using rt::ExtendedResult;

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};
constexpr std::uint16_t kLargestField = 32766;

// Results are compared by what they show, which also makes a failure
// readable.
std::string Shown(const ExtendedResult& result) {
    if (result.fault == rt::Fault::kOverflow) return "overflow";
    std::ostringstream out;
    out << std::hex << "significand 0x" << result.value.significand << std::dec
        << ", exponent field " << result.value.sign_exponent;
    if (result.fault != rt::Fault::kNone) out << ", fault " << static_cast<int>(result.fault);
    return out.str();
}

std::string Converted(std::string_view digits, std::int64_t exponent) {
    return Shown(DecimalToExtended(digits, exponent));
}

ExtendedResult Bits(std::uint64_t significand, std::uint16_t exponent_field) {
    return {{significand, exponent_field}, rt::Fault::kNone};
}
const ExtendedResult kZero = Bits(0, 0);
const ExtendedResult kOverflow = {{}, rt::Fault::kOverflow};

// The decimal digits of (2 * half + 1) * 2^twos * 5^fives, computed in base
// 10^9: the midpoints have an odd factor that can exceed 64 bits.
std::string OddDecimalOf(std::uint64_t half, int twos, int fives) {
    std::vector<std::uint32_t> groups;  // least significant first
    for (; half != 0; half /= 1000000000) {
        groups.push_back(static_cast<std::uint32_t>(half % 1000000000));
    }
    const auto multiply = [&groups](std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& group : groups) {
            const std::uint64_t product = std::uint64_t{group} * factor + carry;
            group = static_cast<std::uint32_t>(product % 1000000000);
            carry = product / 1000000000;
        }
        if (carry != 0) groups.push_back(static_cast<std::uint32_t>(carry));
    };
    multiply(2);
    if (groups.empty()) groups.push_back(0);
    ++groups[0];  // the lowest group of an even number is at most 999999998
    for (; twos >= 16; twos -= 16) multiply(1 << 16);
    multiply(1u << twos);
    for (; fives >= 12; fives -= 12) multiply(244140625);  // 5^12
    for (; fives > 0; --fives) multiply(5);

    std::string digits = std::to_string(groups.back());
    for (std::size_t i = groups.size() - 1; i-- > 0;) {
        const std::string group = std::to_string(groups[i]);
        digits += std::string(9 - group.size(), '0') + group;
    }
    return digits;
}

// The digits of a decimal integer less one.
std::string MinusOne(std::string digits) {
    std::size_t i = digits.size() - 1;
    for (; digits[i] == '0'; --i) digits[i] = '9';
    --digits[i];
    return digits;
}

struct Case {
    const char* name;
    std::string digits;
    std::int64_t exponent;
    ExtendedResult expected;
};

class DecimalToExtendedGives : public testing::TestWithParam<Case> {};

TEST_P(DecimalToExtendedGives, TheNearestValue) {
    const Case& c = GetParam();
    EXPECT_EQ(Converted(c.digits, c.exponent), Shown(c.expected));
}

constexpr std::int64_t kHugeExponent = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kTinyExponent = std::numeric_limits<std::int64_t>::min();

INSTANTIATE_TEST_SUITE_P(
    Values, DecimalToExtendedGives,
    testing::Values(
        Case{"empty", "", 0, kZero}, Case{"zero", "0", 0, kZero},
        Case{"zeros_with_huge_exponent", "0000", kHugeExponent, kZero},
        Case{"zero_with_tiny_exponent", "0", kTinyExponent, kZero},
        Case{"one", "1", 0, Bits(kIntegerBit, 16383)},
        Case{"three", "3", 0, Bits(0xC000000000000000, 16384)},
        Case{"leading_and_trailing_zeros", "000123000", -3, Bits(0xF600000000000000, 16389)},
        Case{"tenth", "1", -1, Bits(0xCCCCCCCCCCCCCCCD, 16379)},
        Case{"three_point_eight_four", "384", -2, Bits(0xF5C28F5C28F5C28F, 16384)},
        Case{"two_to_64_less_one", "18446744073709551615", 0, Bits(kAllOnes, 16446)},
        Case{"two_to_64_and_one_ties_down_to_even", "18446744073709551617", 0,
             Bits(kIntegerBit, 16447)},
        Case{"two_to_64_and_three_ties_up_to_even", "18446744073709551619", 0,
             Bits(kIntegerBit | 2, 16447)},
        Case{"ten_to_4932", "1", 4932, Bits(0xD72CB2A95C7EF6CD, kLargestField)},
        Case{"largest_in_21_digits", "118973149535723176502", 4912, Bits(kAllOnes, kLargestField)},
        Case{"just_below_the_overflow_threshold", "118973149535723176505", 4912,
             Bits(kAllOnes, kLargestField)},
        Case{"just_above_the_overflow_threshold", "118973149535723176506", 4912, kOverflow},
        Case{"nine_times_ten_to_4932", "9", 4932, kOverflow},
        Case{"ten_to_4933", "1", 4933, kOverflow},
        Case{"one_with_huge_exponent", "1", kHugeExponent, kOverflow},
        Case{"smallest_denormal_in_20_digits", "36451995318824746025", -4970, Bits(1, 0)},
        Case{"two_times_ten_to_minus_4951", "2", -4951, Bits(1, 0)},
        Case{"ten_to_minus_4951", "1", -4951, kZero}, Case{"ten_to_minus_4952", "1", -4952, kZero},
        Case{"one_with_tiny_exponent", "1", kTinyExponent, kZero},
        Case{"smallest_denormal_exactly", OddDecimalOf(0, 0, 16445), -16445, Bits(1, 0)},
        Case{"overflow_threshold_exactly_ties_to_infinity", OddDecimalOf(kAllOnes, 16319, 0), 0,
             kOverflow},
        Case{"overflow_threshold_less_one", MinusOne(OddDecimalOf(kAllOnes, 16319, 0)), 0,
             Bits(kAllOnes, kLargestField)}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Two adjacent extended values by their fields; the upper one may be the
// first beyond the range.
struct Neighbours {
    const char* name;
    std::uint64_t significand;
    std::uint16_t exponent_field;
};

// The exact midpoint between a value and the next one up, as digits and a
// power of ten.
struct Decimal {
    std::string digits;
    std::int64_t exponent;
};

Decimal MidpointAbove(const Neighbours& n) {
    // (2 * significand + 1) * 2^(unit - 1), unit as for denormals below
    // exponent field 1.
    const int field = n.exponent_field == 0 ? 1 : n.exponent_field;
    const int twos = field - 16383 - 63 - 1;
    if (twos >= 0) return {OddDecimalOf(n.significand, twos, 0), 0};
    return {OddDecimalOf(n.significand, 0, -twos), twos};
}

ExtendedResult Lower(const Neighbours& n) { return Bits(n.significand, n.exponent_field); }

ExtendedResult Upper(const Neighbours& n) {
    if (n.significand == kAllOnes) {
        if (n.exponent_field == kLargestField) return kOverflow;
        return Bits(kIntegerBit, static_cast<std::uint16_t>(n.exponent_field + 1));
    }
    const std::uint64_t next = n.significand + 1;
    // The largest denormal's neighbour is the smallest normal.
    return Bits(next, next == kIntegerBit && n.exponent_field == 0 ? 1 : n.exponent_field);
}

class MidpointsBetween : public testing::TestWithParam<Neighbours> {};

TEST_P(MidpointsBetween, TieToEvenAndTheLeastExcessDecides) {
    const Neighbours& n = GetParam();
    const Decimal midpoint = MidpointAbove(n);
    const ExtendedResult even = (n.significand & 1) == 0 ? Lower(n) : Upper(n);
    EXPECT_EQ(Converted(midpoint.digits, midpoint.exponent), Shown(even)) << "at the midpoint";
    EXPECT_EQ(Converted(midpoint.digits + "0001", midpoint.exponent - 4), Shown(Upper(n)))
        << "just above";
    EXPECT_EQ(Converted(MinusOne(midpoint.digits) + "9999", midpoint.exponent - 4), Shown(Lower(n)))
        << "just below";
}

std::string NameOf(const testing::TestParamInfo<Neighbours>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(
    Denormals, MidpointsBetween,
    testing::Values(Neighbours{"zero_and_the_smallest", 0, 0},
                    Neighbours{"one_and_two_units", 1, 0}, Neighbours{"two_and_three_units", 2, 0},
                    Neighbours{"odd_inside", 0x123456789ABCDEF, 0},
                    Neighbours{"two_largest", kIntegerBit - 2, 0},
                    Neighbours{"largest_and_smallest_normal", kIntegerBit - 1, 0}),
    NameOf);

// The smallest normals have the longest midpoints: 11515 digits.
INSTANTIATE_TEST_SUITE_P(Normals, MidpointsBetween,
                         testing::Values(Neighbours{"smallest_two", kIntegerBit, 1},
                                         Neighbours{"smallest_odd_and_next", kIntegerBit | 1, 1},
                                         Neighbours{"top_of_the_smallest_binade", kAllOnes - 1, 1},
                                         Neighbours{"across_the_smallest_binade", kAllOnes, 1},
                                         Neighbours{"odd_inside", 0xC90FDAA22168C235, 100},
                                         Neighbours{"one_and_next", kIntegerBit, 16383},
                                         Neighbours{"odd_above_one", kIntegerBit | 1, 16383},
                                         Neighbours{"two_to_64_and_the_one_below", kAllOnes, 16446},
                                         Neighbours{"ten_to_4932_and_next", 0xD72CB2A95C7EF6CD,
                                                    kLargestField},
                                         Neighbours{"two_largest", kAllOnes - 1, kLargestField},
                                         Neighbours{"largest_and_beyond", kAllOnes, kLargestField}),
                         NameOf);

// Rounded to odd: an exact value stays as it is, an inexact one gets the
// neighbour whose last bit is set, whichever is nearer, also below a tie and
// with a nonzero digit far beyond the deciding ones.
TEST(DecimalToExtendedToOdd, ExactStaysInexactGetsTheOddNeighbour) {
    const auto odd = [](std::string_view digits, std::int64_t exponent) {
        return Shown(DecimalToExtended(digits, exponent, rt::DecimalRounding::kToOdd));
    };
    EXPECT_EQ(odd("5", -1), Shown(Bits(kIntegerBit, 16382)));
    EXPECT_EQ(odd("3", 0), Shown(Bits(0xC000000000000000, 16384)));
    // 0.1 = 0xCCCC...CCCC|CCC... x 2^-67: to nearest it rounds up to ...CD.
    EXPECT_EQ(odd("1", -1), Shown(Bits(0xCCCCCCCCCCCCCCCD, 16379)));
    EXPECT_EQ(Converted("1", -1), Shown(Bits(0xCCCCCCCCCCCCCCCD, 16379)));
    // 0.3 = 0x9999...9999|99... x 2^-65: to nearest ...9A, to odd ...99.
    EXPECT_EQ(odd("3", -1), Shown(Bits(0x9999999999999999, 16381)));
    EXPECT_EQ(Converted("3", -1), Shown(Bits(0x999999999999999A, 16381)));
    std::string past_the_deciding_digits = "1" + std::string(20000, '0') + "1";
    EXPECT_EQ(odd(past_the_deciding_digits, -20001), Shown(Bits(kIntegerBit | 1, 16383)));
    EXPECT_EQ(odd("9", 4933), Shown(kOverflow));
    EXPECT_EQ(odd("1", -5000), Shown(kZero));
}

// A text pasted into the field can hold 16 million digits.
constexpr std::size_t kPastedDigits = std::size_t{16} << 20;
constexpr auto kPastedExponent = static_cast<std::int64_t>(kPastedDigits);

TEST(DecimalToExtendedOfPastedDigits, ADigitAtTheEndBreaksATie) {
    // 1 + 2^-64 lies halfway between 1 and the next value up.
    const Decimal tie = MidpointAbove({"one_and_next", kIntegerBit, 16383});
    std::string digits = tie.digits;
    digits.resize(kPastedDigits, '0');
    const std::int64_t exponent =
        tie.exponent - static_cast<std::int64_t>(digits.size() - tie.digits.size());
    EXPECT_EQ(Converted(digits, exponent), Shown(Bits(kIntegerBit, 16383)));
    digits.back() = '1';
    EXPECT_EQ(Converted(digits, exponent), Shown(Bits(kIntegerBit | 1, 16383)));
}

TEST(DecimalToExtendedOfPastedDigits, RoundsAndSaturates) {
    const std::string nines(kPastedDigits, '9');
    EXPECT_EQ(Converted(nines, -kPastedExponent), Shown(Bits(kIntegerBit, 16383)));
    EXPECT_EQ(Converted(nines, 0), Shown(kOverflow));
    EXPECT_EQ(Converted(nines, -2 * kPastedExponent), Shown(kZero));

    const std::string zeros(kPastedDigits, '0');
    EXPECT_EQ(Converted(zeros, kPastedExponent), Shown(kZero));
    EXPECT_EQ(Converted(zeros + "3", -1), Shown(Bits(0x999999999999999A, 16381)));
    EXPECT_EQ(Converted("3" + zeros, -kPastedExponent), Shown(Bits(0xC000000000000000, 16384)));
}

}  // namespace
