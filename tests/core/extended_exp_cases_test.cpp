// ExpExtended on arguments whose results are known bit for bit: special
// values, both ends of the range, the denormal results, results next to 1
// and to powers of two, and the arguments whose e^y lies nearest to a
// midpoint (tests/core/extended_exp_hard_cases.h). Results from MPFR; no
// MPFR needed to run.
#include <cstdint>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "runtime/extended_exp.h"
#include "runtime/extended_exp_precise.h"
#include "tests/core/extended_exp_hard_cases.h"

namespace {

using rt::ExtendedBits;
using rt::ExtendedResult;
using rt::Fault;

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr ExtendedBits kOne{kIntegerBit, 0x3FFF};
constexpr ExtendedBits kZero{0, 0};

struct ExpCase {
    const char* name;
    ExtendedBits argument;
    ExtendedBits result;  // meaningful without a fault
    Fault fault;
};

std::string Describe(const ExtendedBits& x) {
    std::ostringstream out;
    out << std::hex << std::uppercase << "{0x" << x.significand << ", 0x" << x.sign_exponent << "}";
    return out.str();
}

testing::AssertionResult SameResult(const ExtendedResult& actual, const ExtendedBits& value,
                                    Fault fault, ExtendedBits argument) {
    if (actual.fault == fault && (fault != Fault::kNone || actual.value == value)) {
        return testing::AssertionSuccess();
    }
    auto failure = testing::AssertionFailure();
    failure << "argument " << Describe(argument) << ": got " << Describe(actual.value) << " fault "
            << static_cast<int>(actual.fault) << ", expected " << Describe(value) << " fault "
            << static_cast<int>(fault);
    return failure;
}

// The slow path takes 2^-65 <= |y| < 2^14.
bool InPreciseDomain(ExtendedBits y) {
    const int exponent = (y.sign_exponent & rt::kExtendedExponentMask) - rt::kExtendedBias;
    return exponent >= -65 && exponent < 14;
}

class ExpExtendedKnown : public testing::TestWithParam<ExpCase> {};

TEST_P(ExpExtendedKnown, GivesTheCorrectlyRoundedBits) {
    const ExpCase& c = GetParam();
    EXPECT_TRUE(SameResult(rt::ExpExtended(c.argument), c.result, c.fault, c.argument));
    if (InPreciseDomain(c.argument)) {
        EXPECT_TRUE(SameResult(rt::ExpExtendedPrecise(c.argument), c.result, c.fault, c.argument));
    }
}

constexpr ExpCase kKnownCases[] = {
    // e^y = 1 for |y| < 2^-65, and next to it the first steps away from 1:
    // below 1 the spacing is 2^-64, above it 2^-63.
    {"zero", kZero, kOne, Fault::kNone},
    {"minus_zero", {0, 0x8000}, kOne, Fault::kNone},
    {"smallest_denormal", {1, 0}, kOne, Fault::kNone},
    {"minus_largest_denormal", {kIntegerBit - 1, 0x8000}, kOne, Fault::kNone},
    {"minus_two_to_minus_65", {kIntegerBit, 0xBFBE}, kOne, Fault::kNone},
    {"below_minus_two_to_minus_65",
     {kIntegerBit | 1, 0xBFBE},
     {~std::uint64_t{0}, 0x3FFE},
     Fault::kNone},
    {"below_two_to_minus_64", {~std::uint64_t{0}, 0x3FBE}, kOne, Fault::kNone},
    {"two_to_minus_64", {kIntegerBit, 0x3FBF}, {kIntegerBit | 1, 0x3FFF}, Fault::kNone},
    {"three_times_two_to_minus_64",
     {0xC000000000000000, 0x3FC0},
     {kIntegerBit | 2, 0x3FFF},
     Fault::kNone},
    // Ordinary values.
    {"one", {kIntegerBit, 0x3FFF}, {0xADF85458A2BB4A9B, 0x4000}, Fault::kNone},
    {"minus_one", {kIntegerBit, 0xBFFF}, {0xBC5AB1B16779BE35, 0x3FFD}, Fault::kNone},
    {"one_half", {kIntegerBit, 0x3FFE}, {0xD3094C70F034DE4C, 0x3FFF}, Fault::kNone},
    {"ten", {0xA000000000000000, 0x4002}, {0xAC14EE7CA82AFCF8, 0x400D}, Fault::kNone},
    // Next to powers of two; e^y just below 1/2 and 1/4 rounds up to them.
    {"ln2_rounded", {0xB17217F7D1CF79AC, 0x3FFE}, {kIntegerBit, 0x4000}, Fault::kNone},
    {"ln2_rounded_down", {0xB17217F7D1CF79AB, 0x3FFE}, {~std::uint64_t{0}, 0x3FFF}, Fault::kNone},
    {"minus_ln2_rounded", {0xB17217F7D1CF79AC, 0xBFFE}, {kIntegerBit, 0x3FFE}, Fault::kNone},
    {"minus_2ln2_rounded", {0xB17217F7D1CF79AC, 0xBFFF}, {kIntegerBit, 0x3FFD}, Fault::kNone},
    // The overflow bound, 16384 ln2 = 11356.5234...: the largest y that
    // stays finite, the same as for the C library's expl.
    {"eleven_thousand_356",
     {0xB170000000000000, 0x400C},
     {0x97AE01B5ED4A38FC, 0x7FFE},
     Fault::kNone},
    {"largest_finite", {0xB17217F7D1CF79AB, 0x400C}, {0xFFFFFFFFFFFFCD87, 0x7FFE}, Fault::kNone},
    {"smallest_overflowing", {0xB17217F7D1CF79AC, 0x400C}, {}, Fault::kOverflow},
    {"two_to_14", {kIntegerBit, 0x400D}, {}, Fault::kOverflow},
    {"largest_extended", {~std::uint64_t{0}, 0x7FFE}, {}, Fault::kOverflow},
    // Denormal results from below 2^-16382 = e^-11355.137... down to zero
    // below 2^-16446 = e^-11399.398..., half the smallest denormal.
    {"last_normal", {0xB16C8C671210EB2F, 0xC00C}, {0x8000000000001F91, 0x0001}, Fault::kNone},
    {"first_denormal", {0xB16C8C671210EB30, 0xC00C}, {0x7FFFFFFFFFFFFF91, 0x0000}, Fault::kNone},
    {"minus_11356", {0xB170000000000000, 0xC00C}, {0x36022FBAC6CAF9D6, 0x0000}, Fault::kNone},
    {"minus_11390", {0xB1F8000000000000, 0xC00C}, {0x0000000000001A0E, 0x0000}, Fault::kNone},
    {"last_smallest_denormal", {0xB21DFE7F09E2BAA9, 0xC00C}, {1, 0x0000}, Fault::kNone},
    {"first_zero", {0xB21DFE7F09E2BAAA, 0xC00C}, kZero, Fault::kNone},
    {"minus_two_to_14", {kIntegerBit, 0xC00D}, kZero, Fault::kNone},
    {"minus_largest_extended", {~std::uint64_t{0}, 0xFFFE}, kZero, Fault::kNone},
};

INSTANTIATE_TEST_SUITE_P(SpecialAndBoundary, ExpExtendedKnown, testing::ValuesIn(kKnownCases),
                         [](const testing::TestParamInfo<ExpCase>& info) {
                             return std::string(info.param.name);
                         });

// Both paths on the arguments nearest to a midpoint: the fast one decides
// the farther of them itself and hands the nearer to the slow one.
TEST(ExpExtendedHardCases, AreRoundedCorrectly) {
    for (const test::ExpHardCase& c : test::kExpHardCases) {
        const Fault fault = c.overflows ? Fault::kOverflow : Fault::kNone;
        EXPECT_TRUE(SameResult(rt::ExpExtended(c.argument), c.result, fault, c.argument));
        if (InPreciseDomain(c.argument)) {
            EXPECT_TRUE(
                SameResult(rt::ExpExtendedPrecise(c.argument), c.result, fault, c.argument));
        }
    }
}

}  // namespace
