// The printed probability against the exact chi-square distribution
// function, for DF 1 to 200 and chi-square values from each distribution's
// far lower tail up to the largest double.
#include <boost/math/special_functions/gamma.hpp>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "app/calculation.h"
#include "chisq/density.h"
#include "chisq/integration_limit.h"
#include "runtime/decimal_separator.h"
#include "runtime/exceptions.h"

namespace {

double ExactCdf(int df, double x) {
    return boost::math::gamma_p(0.5 * df, 0.5 * x);
}

// The probability the command printed, read back from its line.
double PrintedProbability(const std::string& line) {
    const std::size_t begin = line.find(") =") + 3;
    return std::stod(line.substr(begin, line.find(' ', begin) - begin));
}

// Chi-square values across a distribution: quantiles from 1e-12 to 1 - 1e-12,
// then a log grid up to the largest double.
std::vector<double> Abscissae(int df) {
    std::vector<double> xs;
    for (double q : {1e-12, 1e-6, 1e-3, 0.01, 0.05, 0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9, 0.95,
                     0.99, 0.999, 0.9995, 1 - 1e-6, 1 - 1e-12}) {
        xs.push_back(2 * boost::math::gamma_p_inv(0.5 * df, q));
    }
    for (double x = 1; x < 1e308; x *= 3.7) xs.push_back(x);
    xs.push_back(1e308);
    xs.push_back(1.7976931348623157e308);
    return xs;
}

// Where the printed value sits within 5e-4 of a rounding boundary, a
// difference of 1e-8 in the integral may flip the last digit.
bool NearRoundingBoundary(double p) {
    const double scaled = p * 1000;
    return std::fabs(scaled - std::floor(scaled) - 0.5) < 1e-4;
}

TEST(Accuracy, PrintedProbabilityIsTheTrueValueToThreeDecimals) {
    rt::SetDecimalSeparator('.');
    int checked = 0;
    int faults = 0;
    for (int df = 1; df <= 200; ++df) {
        for (double x : Abscissae(df)) {
            char text[64];
            std::snprintf(text, sizeof text, "%.17g", x);
            try {
                const std::string line = app::Calculate(text, std::to_string(df));
                const double exact = ExactCdf(df, app::ChiValue);
                if (!NearRoundingBoundary(exact)) {
                    EXPECT_NEAR(PrintedProbability(line), exact, 5e-4 + 1e-12)
                        << "DF " << df << " x " << text << ": " << line;
                }
                ++checked;
            } catch (const rt::EMathError& e) {
                // Only where the density itself cannot be evaluated: the
                // power x^((DF-2)/2) leaves the double range below the
                // integration's upper end.
                const double upper = std::min(app::ChiValue, chisq::UpperTailCutoff(df));
                const double bound = std::pow(1.7976931348623157e308, 2.0 / (df - 2));
                EXPECT_TRUE(df > 2 && upper > bound * (1 - 1e-9))
                    << "DF " << df << " x " << text << ": " << e.Message();
                ++faults;
            }
        }
    }
    std::printf("checked %d lines, %d density overflows\n", checked, faults);
}

TEST(Accuracy, TailCutoffBoundsTheNeglectedMass) {
    for (int df = 1; df <= 343; ++df) {
        const double c = chisq::UpperTailCutoff(df);
        EXPECT_LT(boost::math::gamma_q(0.5 * df, 0.5 * c), chisq::kTailBound) << "DF " << df;
        EXPECT_GT(c, df) << "DF " << df;
    }
}

TEST(Accuracy, TheOneDegreeOfFreedomSingularityNearZero) {
    rt::SetDecimalSeparator('.');
    // The search would fault at t = 6.5 only for values of the order 1e-312;
    // this is what it gives just above.
    for (const char* text : {"1e-300", "1e-100", "1e-10", "1e-6", "0.0001", "0.01"}) {
        const std::string line = app::Calculate(text, "1");
        EXPECT_NEAR(PrintedProbability(line), ExactCdf(1, app::ChiValue), 5e-4) << text;
    }
}

}  // namespace
