// The logarithms, the pair arithmetic and ln Gamma against MPFR at 256 bits:
// each result within the error bound its code states.
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>

#include "runtime/extended_log.h"
#include "runtime/extended_pair.h"
#include "runtime/log_gamma.h"
#include "tests/core/extended_mpfr.h"

namespace {

using rt::Extended;
using rt::ExtendedPair;

// The single-number logarithm tests run this many arguments; the pair and ln Gamma tests run a
// quarter of it, 10000.
constexpr long kArguments = 40000;

// An MPFR number of 256 bits, freed with its scope.
class Big {
public:
    // MPFR starts the variable as NaN, so a default-constructed Big has to be written before it is
    // read. The other constructors delegate here first, which gives SetExtended an initialised
    // variable wide enough to hold 64 bits exactly.
    Big() { mpfr_init2(v_, 256); }
    explicit Big(Extended x) : Big() { test::SetExtended(v_, x.Bits()); }
    // The pair's value is hi + lo, added in 256 bits so that the low part, which a 64-bit sum
    // would mostly round away, still counts.
    explicit Big(ExtendedPair x) : Big(x.hi) {
        Big lo(x.lo);
        mpfr_add(v_, v_, lo.v_, MPFR_RNDN);
    }
    ~Big() { mpfr_clear(v_); }
    // Copying an mpfr_t member by member would share its digit storage, and both destructors would
    // then free it.
    Big(const Big&) = delete;
    Big& operator=(const Big&) = delete;
    // The pointer is writable, and MPFR lets the result be one of its operands, so the tests load
    // an argument and overwrite it with the function's value.
    mpfr_ptr get() { return v_; }

private:
    mpfr_t v_;
};

// |got - exact| in units of the last place of the extended number nearest
// to exact.
double UlpError(Extended got, mpfr_ptr exact) {
    Big difference(got);
    mpfr_sub(difference.get(), difference.get(), exact, MPFR_RNDN);
    // Zero has no exponent to scale by, so an exact zero, as for ln 1, accepts nothing but zero.
    if (mpfr_zero_p(exact)) return mpfr_zero_p(difference.get()) ? 0 : INFINITY;
    const long exponent = mpfr_get_exp(exact) - 1;  // |exact| in [2^exponent, 2^(exponent+1))
    // A 64-bit significand puts the last place at 2^(exponent-63). For exact = 0.75, MPFR's
    // exponent is 0, so exponent is -1, the unit is 2^-64 and the difference is multiplied by
    // 2^64.
    mpfr_mul_2si(difference.get(), difference.get(), 63 - exponent, MPFR_RNDN);
    return std::fabs(mpfr_get_d(difference.get(), MPFR_RNDN));
}

// log2 |got - exact| / |exact|, or below -1000 when they agree.
double RelativeErrorLog2(mpfr_ptr got, mpfr_ptr exact) {
    Big difference;
    mpfr_sub(difference.get(), got, exact, MPFR_RNDN);
    // Agreement to all 256 bits would otherwise mean taking the logarithm of zero; -2000 lies
    // below every bound tested.
    if (mpfr_zero_p(difference.get())) return -2000;
    mpfr_div(difference.get(), difference.get(), exact, MPFR_RNDN);
    mpfr_abs(difference.get(), difference.get(), MPFR_RNDN);
    return std::log2(mpfr_get_d(difference.get(), MPFR_RNDN));
}

// log2 |got - exact|, with no division by exact, so it stays meaningful where the true value
// passes through zero, as ln x does at 1.
double AbsoluteErrorLog2(mpfr_ptr got, mpfr_ptr exact) {
    Big difference;
    mpfr_sub(difference.get(), got, exact, MPFR_RNDN);
    if (mpfr_zero_p(difference.get())) return -2000;
    mpfr_abs(difference.get(), difference.get(), MPFR_RNDN);
    return std::log2(mpfr_get_d(difference.get(), MPFR_RNDN));
}

// A random positive extended number 2^e * [1, 2), e uniform in [low, high].
Extended RandomPositive(std::mt19937_64& random, int low, int high) {
    const int e = std::uniform_int_distribution<int>(low, high)(random);
    // Setting the top bit supplies the format's explicit leading 1, and the clear sign bit keeps
    // the number positive. The widest range used, -16382 to 16383, gives exponent fields 1 to
    // 32766, exactly those of the normal numbers.
    return Extended::FromBits(
        {random() | (std::uint64_t{1} << 63), static_cast<std::uint16_t>(e + rt::kExtendedBias)});
}

// Arguments of each kind: any magnitude, near 1, near the reduction's edges
// sqrt(1/2) and sqrt(2), and denormals.
Extended LogArgument(std::mt19937_64& random, long i) {
    switch (i % 4) {
    case 0:
        return RandomPositive(random, -16382, 16383);
    case 1:
        // The offset is below 1 and is halved when subtracted, so arguments lie between 0.5 and 2
        // and approach 1 from both sides.
        return Extended(1.0) + RandomPositive(random, -64, -1) * Extended(i % 8 == 1 ? 1.0 : -0.5);
    case 2:
        return RandomPositive(random, -1, 0);
    default:
        // Exponent field 0 with a shift of 0 to 62 spreads the values over the denormal
        // magnitudes. The shifted bits can all be zero, which is why callers skip arguments that
        // are not positive.
        return Extended::FromBits({random() >> (random() % 63), 0});
    }
}

TEST(ExtendedLog, WithinOneUnitOfTheLastPlace) {
    test::UseWideExponentRange();
    std::mt19937_64 random(31);
    double worst = 0;
    for (long i = 0; i < kArguments; ++i) {
        const Extended x = LogArgument(random, i);
        if (!(x > Extended(0.0))) continue;
        Big exact(x);
        mpfr_log(exact.get(), exact.get(), MPFR_RNDN);
        const double error = UlpError(rt::Log(x), exact.get());
        worst = std::max(worst, error);
        // A failed ASSERT leaves the test at once, so worst_ulp is recorded only when every
        // argument passes. The message shows x as a double, so arguments outside the double range
        // print as 0 or infinity.
        ASSERT_LT(error, 1.0) << "ln of " << mpfr_get_d(Big(x).get(), MPFR_RNDN);
    }
    RecordProperty("worst_ulp", std::to_string(worst));
}

// Log1p near 0 with full relative accuracy, and Log1pMinusX with its
// cancellation-free form, over (-1, 2^20).
TEST(ExtendedLog, OnePlusXForms) {
    test::UseWideExponentRange();
    std::mt19937_64 random(32);
    for (long i = 0; i < kArguments; ++i) {
        // Every third argument may reach just under 2^21, while the rest stay below 1 in size. Odd
        // rounds are negated, and those at or below -1 are then skipped because ln(1 + x) is not
        // finite there.
        Extended x = RandomPositive(random, -80, i % 3 == 0 ? 20 : -1);
        if (i % 2 == 1) x = -x;
        if (!(x > Extended(-1.0))) continue;
        const bool near_zero = x >= Extended(-0.5) && x < Extended(0.5625);
        Big one_plus(x);
        mpfr_log1p(one_plus.get(), one_plus.get(), MPFR_RNDN);
        ASSERT_LT(UlpError(rt::Log1p(x), one_plus.get()), near_zero ? 1.0 : 1.5);
        Big minus_x(x);
        // This subtraction cancels leading bits, which 256 bits can afford: at x = 2^-80 the
        // result is about -2^-161, so some 81 bits go and about 175 remain.
        mpfr_sub(minus_x.get(), one_plus.get(), minus_x.get(), MPFR_RNDN);
        ASSERT_LT(UlpError(rt::Log1pMinusX(x), minus_x.get()), near_zero ? 2.0 : 5.0);
    }
}

// ln x as a pair: within 2^-65 absolute plus 2^-125 relative, whatever the
// size of ln x, denormals included.
TEST(ExtendedLog, AsPairWithinItsAbsoluteBound) {
    test::UseWideExponentRange();
    std::mt19937_64 random(35);
    for (long i = 0; i < kArguments; ++i) {
        const Extended x = LogArgument(random, i);
        if (!(x > Extended(0.0))) continue;
        Big exact(x);
        mpfr_log(exact.get(), exact.get(), MPFR_RNDN);
        Big got(rt::LogAsPair(x));
        const double size = std::fabs(mpfr_get_d(exact.get(), MPFR_RNDN));
        // The absolute term dominates: |ln x| stays below 2^14 in this format, so the relative
        // term is under 2^-111 against 2^-65.
        ASSERT_LT(AbsoluteErrorLog2(got.get(), exact.get()), std::log2(0x1p-65 + 0x1p-125 * size))
            << mpfr_get_d(Big(x).get(), MPFR_RNDN);
    }
}

TEST(ExtendedLog, RejectsNonPositiveArguments) {
    EXPECT_THROW(rt::Log(Extended(0.0)), rt::EInvalidOp);
    EXPECT_THROW(rt::Log(Extended(-1.0)), rt::EInvalidOp);
    // The forms in 1 + x reach their limit at x = -1, where the logarithm's argument is zero.
    EXPECT_THROW(rt::Log1p(Extended(-1.0)), rt::EInvalidOp);
    EXPECT_THROW(rt::Log1pMinusX(Extended(-2.0)), rt::EInvalidOp);
    EXPECT_EQ(rt::Log(Extended(1.0)), Extended(0.0));
}

// The pair operations and functions within their stated bounds.
TEST(ExtendedPair, OperationsAndFunctionsWithinTheirBounds) {
    test::UseWideExponentRange();
    std::mt19937_64 random(33);
    for (long i = 0; i < kArguments / 4; ++i) {
        // Dividing two random numbers usually leaves a nonzero low part, so the operations see
        // full pairs. As a is positive and b negative, a + b can also cancel, yet must meet the
        // same relative bound.
        const ExtendedPair a = ExtendedPair(RandomPositive(random, -30, 30)) /
                               ExtendedPair(RandomPositive(random, -30, 30));
        const ExtendedPair b = ExtendedPair(RandomPositive(random, -30, 30)) * Extended(-1.0);
        // Each case joins the pair operation with the MPFR function that checks it; the reference
        // receives a as x and, where needed, widens b itself.
        const std::pair<std::function<ExtendedPair()>, std::function<int(mpfr_ptr, mpfr_srcptr)>>
            cases[] = {
                {[&] { return a + b; },
                 [&](mpfr_ptr r, mpfr_srcptr x) {
                     return mpfr_add(r, x, Big(b).get(), MPFR_RNDN);
                 }},
                {[&] { return a * b; },
                 [&](mpfr_ptr r, mpfr_srcptr x) {
                     return mpfr_mul(r, x, Big(b).get(), MPFR_RNDN);
                 }},
                {[&] { return a / b; },
                 [&](mpfr_ptr r, mpfr_srcptr x) {
                     return mpfr_div(r, x, Big(b).get(), MPFR_RNDN);
                 }},
                {[&] { return Sqrt(a); },
                 [](mpfr_ptr r, mpfr_srcptr x) { return mpfr_sqrt(r, x, MPFR_RNDN); }},
            };
        for (const auto& [compute, reference] : cases) {
            Big got(compute());
            Big exact(a);
            reference(exact.get(), exact.get());
            ASSERT_LT(RelativeErrorLog2(got.get(), exact.get()), -121);
        }
        // |y| stays below 2^13 = 8192, so e^y neither overflows, which takes about 11356, nor
        // falls into the denormals.
        const ExtendedPair y =
            ExtendedPair(RandomPositive(random, -70, 12)) * Extended(i % 2 == 0 ? 1.0 : -1.0);
        Big exp_exact(y);
        mpfr_exp(exp_exact.get(), exp_exact.get(), MPFR_RNDN);
        Big exp_got(Exp(y));
        ASSERT_LT(RelativeErrorLog2(exp_got.get(), exp_exact.get()), -115);
        const ExtendedPair x = ExtendedPair(RandomPositive(random, -16000, 16000)) +
                               ExtendedPair(RandomPositive(random, -16100, 15900));
        Big log_exact(x);
        mpfr_log(log_exact.get(), log_exact.get(), MPFR_RNDN);
        Big log_got(Log(x));
        // |ln x| is below 2^14 for these arguments, so the 14 turns a relative 2^-118 into an
        // absolute bound of 2^-104.
        ASSERT_LT(AbsoluteErrorLog2(log_got.get(), log_exact.get()), -118 + 14);
    }
}

// ln Gamma from extended operations as a pair, and in pairs, against
// MPFR's lngamma: absolute error within the stated bounds, from tiny a
// through the shifts to 10^7.
TEST(LogGamma, WithinItsAbsoluteBound) {
    test::UseWideExponentRange();
    std::mt19937_64 random(34);
    for (long i = 0; i < kArguments / 4; ++i) {
        // Every fifth argument may be as small as 2^-1000, where ln Gamma(a) is close to -ln a;
        // the others start at 2^-6.
        const Extended a = RandomPositive(random, i % 5 == 0 ? -1000 : -6, 23);
        Big exact(a);
        mpfr_lngamma(exact.get(), exact.get(), MPFR_RNDN);
        // ln Gamma is zero at 1 and 2, so a bound proportional to it alone would vanish there. The
        // added 64 keeps a floor: at a = 1 the magnitude is about 64 and the bound 2^-112.
        const double magnitude = std::fabs(mpfr_get_d(exact.get(), MPFR_RNDN)) +
                                 4 * std::fabs(std::log(ToDouble(a) + 1e-300)) + 64;
        Big as_pair(rt::LogGammaAsPair(a));
        // The allowance grows with a: at a = 4 it is 16 * 2^-65 = 2^-61.
        ASSERT_LT(AbsoluteErrorLog2(as_pair.get(), exact.get()),
                  std::log2(0x1p-65 * (ToDouble(a) + 12)))
            << ToDouble(a);
        Big pair(rt::LogGamma(ExtendedPair(a)));
        ASSERT_LT(AbsoluteErrorLog2(pair.get(), exact.get()), -118 + std::log2(magnitude))
            << ToDouble(a);
    }
}

}  // namespace
