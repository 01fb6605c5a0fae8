// Where the command's probability is the integral from 0 to x itself, to the
// last bit, and where a repair stands in: at the places where integrating to
// x fails and at the ends of each of them. The reference for the integral's
// own bits is an unrepaired run of the same integrator, and for a few inputs
// the bits an independent model of that integral gave.
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

#include "chisq/de_integrate.h"
#include "chisq/density.h"
#include "chisq/density_overflow.h"
#include "chisq/integration_limit.h"
#include "command/calculation.h"
#include "runtime/decimal_separator.h"
#include "runtime/exceptions.h"
#include "runtime/float_format.h"

namespace {

std::uint64_t BitsOf(double d) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

std::string Hex(double d) {
    char text[40];
    std::snprintf(text, sizeof text, "%a", d);
    return text;
}

std::string Text(double x) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

// The integral from 0 to x with nothing repaired, or nothing for a fault.
std::optional<double> Unrepaired(double x, std::int32_t df) {
    chisq::SetDegreesOfFreedom(df);
    try {
        return chisq::DEIntegrate(0.0, x);
    } catch (const rt::EMathError&) {
        return std::nullopt;
    }
}

double NextUp(double x) { return std::nextafter(x, std::numeric_limits<double>::max()); }
double B(std::int32_t df) { return chisq::DensityOverflowBound(df); }

enum class Outcome {
    kOwn,       // the integral to x, its bits
    kRepaired,  // it fails; the limited integral stands in
    kError,     // it fails and nothing stands in: the fault stays
};

struct Case {
    const char* where;
    double x;
    std::int32_t df;
    Outcome outcome;
    const char* printed;  // the printed probability, or the error message
};

const Case kCases[] = {
    // The upper tail: above the cutoff c(DF) (79.05 for DF 1) the integral
    // to x is kept wherever it prints 1.000; for DF 1 it first fails near
    // 1328, where the search stops at N = 1.
    {"just above the cutoff", 79.5, 1, Outcome::kOwn, "1.000"},
    {"below the search's boundary", 1327.99 * (1 - 1e-5), 1, Outcome::kOwn, "1.000"},
    {"above the search's boundary", 1327.99 * (1 + 1e-5), 1, Outcome::kRepaired, "1.000"},
    {"far above", 1e308, 1, Outcome::kRepaired, "1.000"},
    {"past the density's overflow", 23268.9, 1, Outcome::kRepaired, "1.000"},
    {"DF 2 far above", 1e300, 2, Outcome::kRepaired, "1.000"},
    {"DF 200", 500, 200, Outcome::kOwn, "1.000"},
    {"DF 74", 481.53269475429, 74, Outcome::kOwn, "1.000"},
    {"DF 218", 634.71201, 218, Outcome::kOwn, "1.000"},
    {"DF 100 where the density overflows", 3e6, 100, Outcome::kRepaired, "1.000"},
    {"DF 232, b above the cutoff", 1e6, 232, Outcome::kRepaired, "1.000"},
    // DF 233 to 247: the density overflows above b(DF), below the cutoff.
    {"DF 233 at b", B(233), 233, Outcome::kOwn, "1.000"},
    {"DF 233 just above b", NextUp(B(233)), 233, Outcome::kOwn, "1.000"},
    {"DF 233 far above b", 1e6, 233, Outcome::kRepaired, "1.000"},
    {"DF 240 just above b", NextUp(B(240)), 240, Outcome::kOwn, "1.000"},
    {"DF 240 1 % above b", 1.01 * B(240), 240, Outcome::kRepaired, "1.000"},
    {"DF 247 just above b", NextUp(B(247)), 247, Outcome::kOwn, "1.000"},
    {"DF 247 1 % above b", 1.01 * B(247), 247, Outcome::kRepaired, "1.000"},
    {"DF 248 at b", B(248), 248, Outcome::kOwn, "0.999"},
    {"DF 248 1 % above b", 1.01 * B(248), 248, Outcome::kError, "Floating point overflow"},
    // DF 1 near 0: the search overflows at t = 6.5 below about 5.43e-312.
    {"DF 1 tiny", 2.939999e-304, 1, Outcome::kOwn, "0.000"},
    {"DF 1 just below the threshold", std::nextafter(1e-300, 0.0), 1, Outcome::kOwn, "0.000"},
    {"DF 1 above the search's overflow", 5.44e-312, 1, Outcome::kOwn, "0.000"},
    {"DF 1 below the search's overflow", 5.43e-312, 1, Outcome::kRepaired, "0.000"},
    {"DF 1 smallest subnormal", std::numeric_limits<double>::denorm_min(), 1, Outcome::kRepaired,
     "0.000"},
    // Negative x: -0 for DF 1, the integral's own; 0 for larger DF.
    {"DF 1 negative", -1.0, 1, Outcome::kOwn, "0.000"},
    {"DF 1 most negative", -std::numeric_limits<double>::max(), 1, Outcome::kOwn, "0.000"},
    {"DF 2 negative", -1.0, 2, Outcome::kRepaired, "0.000"},
    {"DF 3 negative", -1.0, 3, Outcome::kRepaired, "0.000"},
    {"DF 4 negative", -1.0, 4, Outcome::kRepaired, "0.000"},
};

TEST(RepairRule, TheIntegralsOwnBitsWhereverItIsRight) {
    rt::SetDecimalSeparator('.');
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.where) + ": x " + Text(c.x) + ", DF " + std::to_string(c.df));
        std::optional<double> probability;
        std::string printed;
        try {
            command::Calculate(Text(c.x), std::to_string(c.df));
            probability = command::Prob;
            printed = rt::FloatToStrFixed(command::Prob, 6, 3, '.');
        } catch (const rt::EMathError& e) {
            printed = e.Message();
        }
        EXPECT_EQ(printed, c.printed);
        const std::optional<double> own = Unrepaired(c.x, c.df);
        const bool own_prints_right =
            own && rt::FloatToStrFixed(*own, 6, 3, '.') == std::string(c.printed);
        switch (c.outcome) {
        case Outcome::kOwn:
            ASSERT_TRUE(own_prints_right);
            ASSERT_TRUE(probability);
            EXPECT_EQ(BitsOf(*probability), BitsOf(*own)) << Hex(*probability) << " " << Hex(*own);
            break;
        case Outcome::kRepaired: {
            if (c.df == 1 || c.x >= 0) {
                EXPECT_FALSE(own_prints_right);
            }
            ASSERT_TRUE(probability);
            chisq::SetDegreesOfFreedom(c.df);
            const double limited = chisq::DEIntegrate(0.0, chisq::IntegrationUpperLimit(c.x, c.df));
            EXPECT_EQ(BitsOf(*probability), BitsOf(limited)) << Hex(*probability);
            break;
        }
        case Outcome::kError:
            EXPECT_FALSE(own);
            EXPECT_FALSE(probability);
            break;
        }
    }
}

// Bits that an independent model of the unrepaired integral, with a
// correctly rounded e^y, gave for these inputs.
TEST(RepairRule, BitsOfAnIndependentModel) {
    rt::SetDecimalSeparator('.');
    const struct {
        const char* chi;
        const char* df;
        double probability;
    } cases[] = {
        {"500", "200", 0x1p+0},
        {"481.53269475429", "74", 0x1p+0},
        {"634.71201", "218", 0x1.0000000000001p+0},
        {"2.939999e-304", "1", 0x1.6edc63e225549p-505},
        {"-1", "1", -0.0},
    };
    for (const auto& c : cases) {
        command::Calculate(c.chi, c.df);
        EXPECT_EQ(BitsOf(command::Prob), BitsOf(c.probability))
            << c.chi << " DF " << c.df << ": " << Hex(command::Prob);
    }
}

}  // namespace
