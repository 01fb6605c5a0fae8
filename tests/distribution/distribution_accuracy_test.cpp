// The chi-square tails and quantiles against MPFR (tail_reference.h): every
// result faithful, all but a rare one correctly rounded, and the error bounds
// that the rounding test trusts never exceeded by the values they bound.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "distribution/chi_square_distribution.h"
#include "distribution/incomplete_gamma.h"
#include "tests/distribution/tail_points.h"
#include "tests/distribution/tail_reference.h"

namespace {

using test::Mp;
using test::PointKind;

constexpr int kPointsPerKind = 2500;
constexpr int kHugeNuPoints = 250;  // each takes milliseconds in MPFR
constexpr int kFailuresShown = 8;

int PointsOf(PointKind kind) { return kind == PointKind::kHugeNu ? kHugeNuPoints : kPointsPerKind; }

std::string Describe(double x, double nu, bool upper) {
    char text[96];
    std::snprintf(text, sizeof text, "%s(x = %.17g, nu = %.17g)", upper ? "Q" : "P", x, nu);
    return text;
}

// log2 of |value - exact| / exact, -2000 when equal.
double RelativeErrorLog2(mpfr_ptr value, mpfr_ptr exact) {
    Mp difference(mpfr_get_prec(exact));
    mpfr_sub(difference, value, exact, MPFR_RNDN);
    if (mpfr_zero_p(difference)) return -2000;
    mpfr_div(difference, difference, exact, MPFR_RNDN);
    return std::log2(std::fabs(mpfr_get_d(difference, MPFR_RNDN)));
}

void SetExtended(mpfr_ptr out, rt::Extended x) {
    long double value = 0;
    // The bits by their fields: the test's long double may not be the format.
    const rt::ExtendedBits bits = x.Bits();
    const int biased = bits.sign_exponent & rt::kExtendedExponentMask;
    const long exponent = (biased == 0 ? 1 : biased) - rt::kExtendedBias - 63;
    mpfr_set_uj_2exp(out, bits.significand, exponent, MPFR_RNDN);
    if ((bits.sign_exponent & rt::kExtendedSignBit) != 0) mpfr_neg(out, out, MPFR_RNDN);
    (void)value;
}

class TailsAgainstMpfr : public testing::TestWithParam<PointKind> {};

// Both tails at every point: within one unit, and correctly rounded but for
// at most one point in 10^4.
TEST_P(TailsAgainstMpfr, FaithfulAndCorrectlyRounded) {
    test::TailPoints points(4100 + static_cast<int>(GetParam()));
    long checked = 0;
    long misrounded = 0;
    double worst = 0;
    for (int i = 0; i < PointsOf(GetParam()); ++i) {
        const test::TailPoint point = points.Next(GetParam());
        for (const bool upper : {true, false}) {
            Mp exact(64);
            test::ReferenceTail(exact, point.nu, point.x, upper);
            const double got =
                upper ? dist::UpperTail(point.x, point.nu) : dist::LowerTail(point.x, point.nu);
            const double error = test::UlpError(got, exact);
            worst = std::max(worst, error);
            ++checked;
            if (got != mpfr_get_d(exact, MPFR_RNDN)) ++misrounded;
            if (error >= 1.0 && misrounded <= kFailuresShown) {
                ADD_FAILURE() << Describe(point.x, point.nu, upper) << " = " << got << ", off by "
                              << error << " units";
            }
        }
    }
    EXPECT_LT(worst, 1.0);
    EXPECT_LE(misrounded * 10000, checked) << misrounded << " misrounded of " << checked;
    RecordProperty("worst_ulp", std::to_string(worst));
    RecordProperty("misrounded", std::to_string(misrounded));
}

// The bound that the rounding test trusts holds for the extended value
// itself, and for the pairs' on a share of the points.
TEST_P(TailsAgainstMpfr, ErrorBoundsHold) {
    test::TailPoints points(4200 + static_cast<int>(GetParam()));
    double closest = -1000;  // the largest log2(error / bound) of the extended values
    for (int i = 0; i < PointsOf(GetParam()); ++i) {
        const test::TailPoint point = points.Next(GetParam());
        const rt::Extended a = rt::Extended(point.nu) * rt::Extended(0.5);
        const rt::Extended z = rt::Extended(point.x) * rt::Extended(0.5);
        for (const bool upper : {true, false}) {
            Mp exact(64);
            test::ReferenceTail(exact, point.nu, point.x, upper);
            if (mpfr_zero_p(exact) || mpfr_get_exp(exact) < -16000) continue;
            const auto fast = dist::IncompleteGamma(a, z, upper);
            Mp value(mpfr_get_prec(exact));
            SetExtended(value, fast.value);
            const double bound = std::log2(ToDouble(fast.units)) - 63;
            const double error = RelativeErrorLog2(value, exact);
            closest = std::max(closest, error - bound);
            ASSERT_LE(error, bound + 0.01) << Describe(point.x, point.nu, upper) << ", extended";
            if (i % 8 != 0) continue;
            const auto precise =
                dist::IncompleteGamma(rt::ExtendedPair(a), rt::ExtendedPair(z), upper);
            Mp low(mpfr_get_prec(exact));
            SetExtended(value, precise.value.hi);
            SetExtended(low, precise.value.lo);
            mpfr_add(value, value, low, MPFR_RNDN);
            const double precise_bound = std::log2(ToDouble(precise.units)) - 115;
            ASSERT_LE(RelativeErrorLog2(value, exact), precise_bound + 0.01)
                << Describe(point.x, point.nu, upper) << ", pair";
        }
    }
    RecordProperty("largest_error_to_bound_log2", std::to_string(closest));
}

INSTANTIATE_TEST_SUITE_P(Kinds, TailsAgainstMpfr,
                         testing::Values(PointKind::kWhole, PointKind::kHalvesInTheBulk,
                                         PointKind::kAnyReal, PointKind::kFarUpperTail,
                                         PointKind::kNearZero, PointKind::kTinyNu,
                                         PointKind::kHugeNu, PointKind::kExtremeX),
                         [](const testing::TestParamInfo<PointKind>& info) {
                             return std::string(test::PointKindName(info.param));
                         });

// The reference itself against MPFR's own incomplete gamma, where that is
// quick (small a, z not far above a).
TEST(TailReference, AgreesWithMpfrGammaInc) {
    const double cases[][2] = {{0.5, 1},  {3.84, 1}, {40, 1},     {2, 2},  {7.5, 3.5},
                               {0.01, 5}, {20, 10},  {1e-5, 0.3}, {60, 30}};
    for (const auto& [x, nu] : cases) {
        Mp exact(64);
        test::ReferenceTail(exact, nu, x, true);
        Mp a(400, nu), z(400, x), gamma(400), complete(400);
        mpfr_div_2ui(a, a, 1, MPFR_RNDN);
        mpfr_div_2ui(z, z, 1, MPFR_RNDN);
        mpfr_gamma_inc(gamma, a, z, MPFR_RNDN);
        mpfr_gamma(complete, a, MPFR_RNDN);
        mpfr_div(gamma, gamma, complete, MPFR_RNDN);
        EXPECT_LT(RelativeErrorLog2(exact, gamma), -200) << Describe(x, nu, true);
    }
}

// Each quantile within one unit of the exact one: the tail at the double
// below it and the one above lie on either side of the probability.
TEST(QuantilesAgainstMpfr, WithinOneUnit) {
    test::TailPoints points(4300);
    int failures = 0;
    for (int i = 0; i < 3000; ++i) {
        const auto kind = static_cast<PointKind>(i % test::kPointKinds);
        if (kind == PointKind::kHugeNu && i % 40 != 6) continue;
        const test::TailPoint point = points.Next(kind);
        const bool upper = i % 2 == 0;
        const double probability =
            upper ? dist::UpperTail(point.x, point.nu) : dist::LowerTail(point.x, point.nu);
        if (probability < 5e-324 || probability >= 1) continue;
        const double x = upper ? dist::UpperQuantile(probability, point.nu)
                               : dist::LowerQuantile(probability, point.nu);
        const double below = std::nextafter(x, 0.0);
        const double above = std::nextafter(x, INFINITY);
        Mp at_below(64), at_above(64), target(64, probability);
        if (below > 0)
            test::ReferenceTail(at_below, point.nu, below, upper);
        else
            mpfr_set_d(at_below, upper ? 1.0 : 0.0, MPFR_RNDN);
        test::ReferenceTail(at_above, point.nu, above, upper);
        // Q falls and P rises with x.
        const bool bracketed =
            upper ? mpfr_lessequal_p(at_above, target) && mpfr_greaterequal_p(at_below, target)
                  : mpfr_greaterequal_p(at_above, target) && mpfr_lessequal_p(at_below, target);
        if (!bracketed && ++failures <= kFailuresShown) {
            ADD_FAILURE() << (upper ? "UpperQuantile(" : "LowerQuantile(") << probability << ", "
                          << point.nu << ") = " << x << ", from x = " << point.x;
        }
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
