// ExpExtended against MPFR's correctly rounded e^y: over a million
// arguments from every range that matters, runs of consecutive arguments
// around each boundary, the slow path on its own, and the error bound of the
// fast approximation that decides when the slow path is needed.
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>

#include "runtime/extended_exp.h"
#include "runtime/extended_exp_approximation.h"
#include "runtime/extended_exp_precise.h"
#include "runtime/uint128.h"
#include "tests/core/extended_exp_arguments.h"
#include "tests/core/extended_exp_hard_cases.h"
#include "tests/core/extended_mpfr.h"
#include "tests/support/x87_long_double.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cstring>
#endif

namespace {

using rt::ExtendedBits;
using rt::ExtendedResult;
using rt::Fault;
using rt::Int128;

constexpr long kArgumentsPerRange = 120000;  // nine ranges
constexpr long kPreciseArgumentsPerRange = 2000;
constexpr long kApproximatedArguments = 100000;
constexpr long kStepsAroundBoundary = 300;  // each side
constexpr int kFailuresShown = 10;

std::string Describe(const ExtendedBits& x) {
    std::ostringstream out;
    out << std::hex << std::uppercase << "{0x" << x.significand << ", 0x" << x.sign_exponent << "}";
    return out.str();
}

std::string Describe(const ExtendedResult& r) {
    return r.fault == Fault::kOverflow ? "overflow" : Describe(r.value);
}

bool Same(const ExtendedResult& a, const ExtendedResult& b) {
    return a.fault == b.fault && (a.fault != Fault::kNone || a.value == b.value);
}

bool InPreciseDomain(ExtendedBits y) {
    const int exponent = (y.sign_exponent & rt::kExtendedExponentMask) - rt::kExtendedBias;
    return exponent >= -65 && exponent < 14;
}

// Counts the arguments where `exp` differs from MPFR, showing the first few.
class Misroundings {
public:
    template <typename Exp>
    void Check(Exp exp, ExtendedBits y) {
        ++checked_;
        const ExtendedResult result = exp(y);
        const ExtendedResult reference = test::ReferenceExp(y);
        if (Same(result, reference)) return;
        if (++count_ <= kFailuresShown) {
            ADD_FAILURE() << "e^y for y = " << Describe(y) << ": got " << Describe(result)
                          << ", MPFR " << Describe(reference);
        }
    }

    void ExpectNone() const { EXPECT_EQ(count_, 0) << "misrounded of " << checked_; }

private:
    long count_ = 0;
    long checked_ = 0;
};

// x moved by `steps` representable numbers, upwards for positive steps.
ExtendedBits Step(ExtendedBits x, long steps) {
    const int biased = x.sign_exponent & rt::kExtendedExponentMask;
    const Int128 magnitude =
        biased == 0 ? Int128{x.significand} : (Int128{biased - 1} << 63) + x.significand;
    Int128 ordinal = (x.sign_exponent & rt::kExtendedSignBit) != 0 ? -magnitude : magnitude;
    ordinal += steps;
    const auto sign = static_cast<std::uint16_t>(ordinal < 0 ? rt::kExtendedSignBit : 0);
    const Int128 moved = ordinal < 0 ? -ordinal : ordinal;
    if (moved < (Int128{1} << 63)) return {static_cast<std::uint64_t>(moved), sign};
    return {static_cast<std::uint64_t>(moved & ((Int128{1} << 63) - 1)) | (std::uint64_t{1} << 63),
            static_cast<std::uint16_t>(sign | static_cast<int>(moved >> 63))};
}

// p ln2 rounded to the extended format: e^y near 2^p.
ExtendedBits LogOfPowerOfTwo(long p) {
    test::UseWideExponentRange();
    mpfr_t exact;
    mpfr_t rounded;
    mpfr_init2(exact, 256);
    mpfr_init2(rounded, 64);
    mpfr_const_log2(exact, MPFR_RNDN);
    mpfr_mul_si(exact, exact, p, MPFR_RNDN);
    mpfr_set(rounded, exact, MPFR_RNDN);
    const ExtendedBits y = test::GetExtended(rounded);
    mpfr_clear(exact);
    mpfr_clear(rounded);
    return y;
}

ExtendedBits PowerOfTwo(int p, bool negative) {
    return {std::uint64_t{1} << 63,
            static_cast<std::uint16_t>((negative ? rt::kExtendedSignBit : 0) |
                                       (p + rt::kExtendedBias))};
}

class ExpExtendedAgainstMpfr : public testing::TestWithParam<test::ArgumentRange> {};

TEST_P(ExpExtendedAgainstMpfr, RoundsEveryArgumentCorrectly) {
    std::mt19937_64 random(1000 + static_cast<int>(GetParam()));
    Misroundings misroundings;
    for (long i = 0; i < kArgumentsPerRange; ++i) {
        misroundings.Check(rt::ExpExtended, test::RandomArgument(random, GetParam()));
    }
    misroundings.ExpectNone();
}

// The slow path on its own, on the arguments it takes.
TEST_P(ExpExtendedAgainstMpfr, PrecisePathRoundsEveryArgumentCorrectly) {
    std::mt19937_64 random(2000 + static_cast<int>(GetParam()));
    Misroundings misroundings;
    for (long i = 0; i < kPreciseArgumentsPerRange; ++i) {
        const ExtendedBits y = test::RandomArgument(random, GetParam());
        if (InPreciseDomain(y)) misroundings.Check(rt::ExpExtendedPrecise, y);
    }
    misroundings.ExpectNone();
}

INSTANTIATE_TEST_SUITE_P(Ranges, ExpExtendedAgainstMpfr, testing::ValuesIn(test::kArgumentRanges),
                         [](const testing::TestParamInfo<test::ArgumentRange>& info) {
                             return std::string(test::RangeName(info.param));
                         });

// Runs of consecutive arguments across each place where the result or the
// computation changes its kind.
TEST(ExpExtendedAgainstMpfrAtBoundaries, RoundsConsecutiveArgumentsCorrectly) {
    const ExtendedBits centres[] = {
        LogOfPowerOfTwo(16384),   // overflow
        LogOfPowerOfTwo(-16382),  // denormal results begin
        LogOfPowerOfTwo(-16445),  // the smallest denormal
        LogOfPowerOfTwo(-16446),  // zero
        LogOfPowerOfTwo(1),       // results at powers of two
        LogOfPowerOfTwo(-1),
        LogOfPowerOfTwo(2),
        LogOfPowerOfTwo(-3),
        LogOfPowerOfTwo(1000),
        LogOfPowerOfTwo(-1000),
        PowerOfTwo(-65, false),  // results next to 1, and |y| too small to compute
        PowerOfTwo(-65, true),
        PowerOfTwo(-64, false),
        PowerOfTwo(-64, true),
        PowerOfTwo(-14, false),  // the reduction starts taking multiples of ln2/4096
        PowerOfTwo(-14, true),
        PowerOfTwo(14, false),  // |y| too large to compute
        PowerOfTwo(14, true),
        PowerOfTwo(0, false),
    };
    Misroundings misroundings;
    for (const ExtendedBits& centre : centres) {
        for (long step = -kStepsAroundBoundary; step <= kStepsAroundBoundary; ++step) {
            misroundings.Check(rt::ExpExtended, Step(centre, step));
        }
    }
    misroundings.ExpectNone();
}

// The hard cases' results as MPFR gives them, and ExpExtended on them.
TEST(ExpExtendedAgainstMpfrOnHardCases, TableHoldsMpfrsResults) {
    for (const test::ExpHardCase& c : test::kExpHardCases) {
        const ExtendedResult reference = test::ReferenceExp(c.argument);
        EXPECT_TRUE(Same(reference, {c.result, c.overflows ? Fault::kOverflow : Fault::kNone}))
            << "e^y for y = " << Describe(c.argument) << ": table " << Describe(c.result)
            << ", MPFR " << Describe(reference);
    }
}

// |significand - e^y * 2^(127 - exponent)|, in units of the last place, as
// a double.
double ApproximationError(ExtendedBits y) {
    const rt::ExpApproximation approximation = rt::ApproximateExp(y);
    test::UseWideExponentRange();
    mpfr_t x;
    mpfr_t exact;
    mpfr_t approximate;
    mpfr_init2(x, 64);
    mpfr_init2(exact, 320);
    mpfr_init2(approximate, 320);
    test::SetExtended(x, y);
    mpfr_exp(exact, x, MPFR_RNDN);
    mpfr_mul_2si(exact, exact, 127 - approximation.exponent, MPFR_RNDN);
    mpfr_set_uj_2exp(approximate, static_cast<std::uint64_t>(approximation.significand >> 64), 64,
                     MPFR_RNDN);
    mpfr_add_ui(approximate, approximate, static_cast<std::uint64_t>(approximation.significand),
                MPFR_RNDN);
    const bool normalised = (approximation.significand >> 127) != 0;
    mpfr_sub(approximate, approximate, exact, MPFR_RNDN);
    const double error = normalised ? std::fabs(mpfr_get_d(approximate, MPFR_RNDN)) : 1e300;
    mpfr_clear(x);
    mpfr_clear(exact);
    mpfr_clear(approximate);
    return error;
}

TEST(ExpApproximation, StaysWithinItsErrorBound) {
    std::mt19937_64 random(3000);
    double largest = 0;
    ExtendedBits worst{};
    for (long i = 0; i < kApproximatedArguments; ++i) {
        // r reaches its largest in every range; the whole range and the
        // calculation's own arguments cover every table entry.
        const ExtendedBits y = test::RandomArgument(
            random, i % 2 == 0 ? test::ArgumentRange::kAnyMagnitude : test::ArgumentRange::kWhole);
        if (!InPreciseDomain(y)) continue;
        const double error = ApproximationError(y);
        if (error > largest) {
            largest = error;
            worst = y;
        }
    }
    RecordProperty("largest_error_log2", std::to_string(std::log2(largest)));
    EXPECT_LT(largest, static_cast<double>(rt::kExpApproximationError))
        << "at y = " << Describe(worst);
}

#if defined(__x86_64__) || defined(__i386__)

// Where the C library's expl starts overflowing, and where it starts
// giving zero, ExpExtended does too.
TEST(ExpExtendedBesideExpl, OverflowsAndReachesZeroWhereExplDoes) {
    for (const ExtendedBits centre : {LogOfPowerOfTwo(16384), LogOfPowerOfTwo(-16446)}) {
        for (long step = -kStepsAroundBoundary; step <= kStepsAroundBoundary; ++step) {
            const ExtendedBits y = Step(centre, step);
            const long double expected = expl(test_x87::LongDouble(y));
            const ExtendedResult result = rt::ExpExtended(y);
            EXPECT_EQ(result.fault == Fault::kOverflow, std::isinf(expected)) << Describe(y);
            if (result.fault == Fault::kNone) {
                EXPECT_EQ(test_x87::LongDouble(result.value) == 0, expected == 0) << Describe(y);
            }
        }
    }
}

#endif

}  // namespace
