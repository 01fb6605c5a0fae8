// The printed probability against the exact chi-square distribution
// function, for DF 1 to 343 and chi-square values from each distribution's
// far lower tail up to the largest double, and the places where the command
// does not integrate up to x itself.
#include <algorithm>
#include <boost/math/special_functions/gamma.hpp>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#include "chisq/density.h"
#include "chisq/density_overflow.h"
#include "chisq/integration_limit.h"
#include "chisq/upper_tail.h"
#include "command/calculation.h"
#include "runtime/decimal_separator.h"
#include "runtime/exceptions.h"
#include "tests/support/result_line.h"

namespace {

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr int kLastDegreesOfFreedom = 343;  // SetNormConst overflows from 344

double ExactCdf(int df, double x) { return boost::math::gamma_p(0.5 * df, 0.5 * x); }

// The probability the command printed, read back from its line.
double PrintedProbability(const std::string& line) {
    const std::optional<double> printed = test_support::PrintedProbability(line, '.');
    if (!printed) ADD_FAILURE() << "not a result line: " << line;
    return printed.value_or(-1);
}

std::string Text(double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

// The printed probability, or nothing for an arithmetic fault.
std::optional<double> Printed(double x, int df) {
    try {
        return PrintedProbability(command::Calculate(Text(x), std::to_string(df)));
    } catch (const rt::EMathError&) {
        return std::nullopt;
    }
}

// Chi-square values across a distribution, ascending: quantiles from 1e-12
// to 1 - 1e-12, then a log grid up to the largest double.
std::vector<double> Abscissae(int df) {
    std::vector<double> xs;
    for (double q : {1e-12, 1e-6, 1e-3, 0.01, 0.05, 0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9, 0.95, 0.99,
                     0.999, 0.9995, 1 - 1e-6, 1 - 1e-12}) {
        xs.push_back(2 * boost::math::gamma_p_inv(0.5 * df, q));
    }
    for (double x = 1; x < 1e308; x *= 3.7) xs.push_back(x);
    xs.push_back(1e308);
    xs.push_back(kLargest);
    std::sort(xs.begin(), xs.end());
    return xs;
}

// Where the printed value sits within 5e-4 of a rounding boundary, a
// difference of 1e-8 in the integral may flip the last digit.
bool NearRoundingBoundary(double p) {
    const double scaled = p * 1000;
    return std::fabs(scaled - std::floor(scaled) - 0.5) < 1e-4;
}

// Whether the density overflows somewhere the command integrates for x.
bool DensityOverflowsBelowLimit(int df, double x) {
    return df >= 3 && !chisq::DensityIsFinite(df, chisq::IntegrationUpperLimit(x, df));
}

// Every printed probability is the true one to three decimals, never falls
// as x grows, and is never followed by a fault once it reached 1.000.
TEST(Accuracy, PrintedProbabilityIsTheTrueValueToThreeDecimals) {
    rt::SetDecimalSeparator('.');
    int checked = 0;
    int faults = 0;
    for (int df = 1; df <= kLastDegreesOfFreedom; ++df) {
        double previous = 0;
        for (double x : Abscissae(df)) {
            const std::string text = Text(x);
            try {
                const std::string line = command::Calculate(text, std::to_string(df));
                const double printed = PrintedProbability(line);
                const double exact = ExactCdf(df, command::ChiValue);
                if (!NearRoundingBoundary(exact)) {
                    EXPECT_NEAR(printed, exact, 5e-4 + 1e-12)
                        << "DF " << df << " x " << text << ": " << line;
                }
                EXPECT_GE(printed, previous) << "DF " << df << " x " << text << ": " << line;
                previous = printed;
                ++checked;
            } catch (const rt::EMathError& e) {
                // Only where the density itself cannot be evaluated: the
                // power x^((DF-2)/2) leaves the double range below the
                // integration's upper end.
                EXPECT_TRUE(DensityOverflowsBelowLimit(df, command::ChiValue))
                    << "DF " << df << " x " << text << ": " << e.Message();
                EXPECT_LT(previous, 1.0)
                    << "DF " << df << " x " << text << ": a fault after a printed 1.000";
                ++faults;
            }
        }
    }
    std::printf("checked %d lines, %d density overflows\n", checked, faults);
}

TEST(Accuracy, TailCutoffBoundsTheNeglectedMass) {
    for (int df = 1; df <= kLastDegreesOfFreedom; ++df) {
        const double c = chisq::UpperTailCutoff(df);
        EXPECT_LT(boost::math::gamma_q(0.5 * df, 0.5 * c), chisq::kTailBound) << "DF " << df;
        EXPECT_GT(c, df) << "DF " << df;
    }
}

TEST(Accuracy, DensityOverflowBoundIsWhereThePowerLeavesTheDoubleRange) {
    for (int df = 5; df <= kLastDegreesOfFreedom; ++df) {
        const double b = chisq::DensityOverflowBound(df);
        EXPECT_TRUE(chisq::DensityIsFinite(df, b)) << "DF " << df;
        EXPECT_FALSE(chisq::DensityIsFinite(df, std::nextafter(b, kLargest))) << "DF " << df;
        EXPECT_NEAR(b, std::pow(kLargest, 2.0 / (df - 2)), 1e-12 * b) << "DF " << df;
    }
    EXPECT_EQ(chisq::DensityOverflowBound(3), kLargest);
    EXPECT_EQ(chisq::DensityOverflowBound(4), kLargest);
}

// The density overflows below the tail cutoff from DF 233 on. Where the
// exact mass up to b(DF) clears 0.9995 by more than the quadrature's error
// (DF 233 to 247), every x above b(DF) prints 1.000; from DF 248 the mass
// falls short and those values keep their overflow error. The command's
// constant for this is far from either side: by fifty times the
// quadrature's error at least, where the exact function is good to 1e-15.
TEST(Accuracy, AboveTheDensityOverflowTheMassUpToItDecides) {
    rt::SetDecimalSeparator('.');
    std::vector<int> answered;
    for (int df = 3; df <= kLastDegreesOfFreedom; ++df) {
        const double b = chisq::DensityOverflowBound(df);
        if (b >= chisq::UpperTailCutoff(df)) {
            EXPECT_EQ(chisq::IntegrationUpperLimit(kLargest, df), chisq::UpperTailCutoff(df));
            continue;
        }
        const double exact = ExactCdf(df, b);
        const bool prints_one = exact - chisq::kPrintedAsOne > chisq::kQuadratureError;
        EXPECT_GT(std::fabs(exact - chisq::kPrintedAsOne - chisq::kQuadratureError),
                  50 * chisq::kQuadratureError)
            << "DF " << df;
        const double above_b = std::nextafter(b, kLargest);
        SCOPED_TRACE("DF " + std::to_string(df) + ", b " + Text(b));
        EXPECT_EQ(chisq::IntegrationUpperLimit(above_b, df) == b, prints_one);
        EXPECT_EQ(chisq::IntegrationUpperLimit(b, df), b);
        if (prints_one) {
            answered.push_back(df);
            EXPECT_EQ(Printed(b, df), 1.0);
            EXPECT_NEAR(command::Prob, exact, chisq::kQuadratureError);
            for (double x : {above_b, 1.01 * b, chisq::UpperTailCutoff(df), 1e6, kLargest}) {
                EXPECT_EQ(Printed(x, df), 1.0) << "x " << Text(x);
            }
        } else {
            EXPECT_EQ(Printed(kLargest, df), std::nullopt);
        }
    }
    std::vector<int> expected;
    for (int df = 233; df <= 247; ++df) expected.push_back(df);
    EXPECT_EQ(answered, expected);
}

TEST(Accuracy, LargeValuesWithDegreesOfFreedomJustBelowTheOverflow) {
    rt::SetDecimalSeparator('.');
    for (double x : {389.0, 390.0, 1000.0, 1e6}) EXPECT_EQ(Printed(x, 240), 1.0) << x;
    EXPECT_EQ(Printed(328.3, 247), 1.0);
    EXPECT_EQ(Printed(1e6, 247), 1.0);
    EXPECT_EQ(Printed(320.7, 248), 0.999);
    EXPECT_EQ(Printed(321, 248), std::nullopt);
    EXPECT_EQ(Printed(306, 250), 0.991);
    EXPECT_EQ(Printed(310, 250), std::nullopt);
}

TEST(Accuracy, TheOneDegreeOfFreedomSingularityNearZero) {
    rt::SetDecimalSeparator('.');
    const double threshold = chisq::kNegligibleOneDegreeChiSquare;
    // The bound guarantees 0.000 below the threshold.
    EXPECT_LT(std::sqrt(2 * threshold / std::numbers::pi), 0.0005);
    EXPECT_LE(ExactCdf(1, threshold), std::sqrt(2 * threshold / std::numbers::pi));
    // Below about 5.43e-312 the truncation search would fault at t = 6.5;
    // above, up to the threshold, it integrated to 0.000 already.
    for (double x : {std::numeric_limits<double>::denorm_min(), 1e-320, 5.43e-312, 5.44e-312,
                     1e-310, std::nextafter(threshold, 0.0)}) {
        EXPECT_EQ(chisq::IntegrationUpperLimit(x, 1), 0.0) << Text(x);
        EXPECT_EQ(Printed(x, 1), 0.0) << Text(x);
        EXPECT_LT(ExactCdf(1, x), 5e-4) << Text(x);
    }
    EXPECT_EQ(chisq::IntegrationUpperLimit(threshold, 1), threshold);
    for (int df : {2, 3}) EXPECT_EQ(chisq::IntegrationUpperLimit(1e-320, df), 1e-320);
    for (double x : {threshold, 1e-100, 1e-10, 1e-6, 0.0001, 0.01}) {
        const std::optional<double> printed = Printed(x, 1);
        EXPECT_NEAR(printed.value(), ExactCdf(1, x), 5e-4) << Text(x);
    }
}

}  // namespace
