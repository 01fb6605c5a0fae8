// The integrator's results and the work it does for them.
#include <cmath>
#include <gtest/gtest.h>

#include "case_names.h"

#include "chisq/de_integrate.h"
#include "chisq/density.h"
#include "runtime/exceptions.h"
#include "runtime/float_format.h"

namespace {

// Integrates the chi-square density from 0 to b and checks both the value, mostly as the three
// decimals a user would see, and the work spent on it. The integrator takes no degrees of freedom
// as an argument, so this helper must set them first; they stay set until the next call. Where a
// test passes a stats object, the call fills it with the reach of the truncation search, the
// number of halvings, the final step and the count of terms. The later tests call the integrator
// beyond the range the command gives it, to fix where it returns zero or faults.
double Integrate(std::int32_t df, double b, chisq::DEStats* stats = nullptr) {
    chisq::SetDegreesOfFreedom(df);
    return chisq::DEIntegrate(0.0, b, stats);
}

// The separator is passed explicitly, so these tests do not depend on the global one.
std::string Printed(double probability) { return rt::FloatToStrFixed(probability, 6, 3, '.'); }

struct WorkCase {
    std::int32_t df;
    double b;
    const char* printed;
    double search_n;
    // One more than search_n in each row of the table.
    double n0;
    int levels;
    // The rows fit a first step of 0.5 halved once per level: two levels give 0.125, six give
    // 0.0078125. These are powers of two, so comparing them exactly is sound.
    double final_h;
    std::int64_t terms;
};

class DEIntegrateWork : public testing::TestWithParam<WorkCase> {};

TEST_P(DEIntegrateWork, SearchFirstSumAndLevels) {
    const WorkCase& c = GetParam();
    chisq::DEStats stats;
    const double p = Integrate(c.df, c.b, &stats);
    EXPECT_EQ(Printed(p), c.printed);
    EXPECT_EQ(stats.search_n, c.search_n);
    EXPECT_EQ(stats.n0, c.n0);
    EXPECT_EQ(stats.levels, c.levels);
    EXPECT_EQ(stats.final_h, c.final_h);
    // An exact count catches a change in the summation that the three printed decimals would hide.
    EXPECT_EQ(stats.terms, c.terms);
}

INSTANTIATE_TEST_SUITE_P(FromLowerToFarUpperTail, DEIntegrateWork,
                         testing::Values(WorkCase{1, 3.841459, "0.950", 7, 8, 2, 0.125, 76},
                                         WorkCase{1, 10.8276, "0.999", 7, 8, 2, 0.125, 77},
                                         WorkCase{2, 2.0, "0.632", 6, 7, 2, 0.125, 66},
                                         WorkCase{3, 16.2662, "0.999", 5, 6, 3, 0.0625, 105},
                                         WorkCase{10, 18.307, "0.950", 6, 7, 3, 0.0625, 122},
                                         WorkCase{100, 124.342, "0.950", 5, 6, 4, 0.03125, 201},
                                         WorkCase{100, 5000, "1.000", 3, 4, 6, 0.0078125, 523}),
                         [](const testing::TestParamInfo<WorkCase>& info) {
                             return "DF_" + std::to_string(info.param.df) + "_to_" +
                                    case_names::OfNumber(info.param.b);
                         });

TEST(DEIntegrate, PrintedProbabilities) {
    struct Case {
        double b;
        std::int32_t df;
        const char* printed;
    };
    const Case cases[] = {{3.841459, 1, "0.950"},   {1.0, 1, "0.683"},       {0.5, 1, "0.520"},
                          {0.00393214, 1, "0.050"}, {2.0, 2, "0.632"},       {5.991465, 2, "0.950"},
                          {7.814728, 3, "0.950"},   {9.487729, 4, "0.950"},  {11.0705, 5, "0.950"},
                          {10.0, 10, "0.560"},      {18.307, 10, "0.950"},   {31.41, 20, "0.950"},
                          {124.342, 100, "0.950"},  {149.449, 100, "0.999"}, {306, 250, "0.991"},
                          {1327.9, 1, "1.000"},     {1400, 2, "1.000"},      {2000, 10, "1.000"},
                          {5000, 100, "1.000"},     {400, 200, "1.000"},     {600, 200, "1.000"},
                          {50, 343, "0.000"}};
    for (const Case& c : cases) {
        // The table lists b before df, while Integrate takes df first. Both are numbers, so
        // swapped arguments would still compile.
        EXPECT_EQ(Printed(Integrate(c.df, c.b)), c.printed) << "b " << c.b << " DF " << c.df;
    }
}

TEST(DEIntegrate, TinyUpperLimits) {
    chisq::DEStats stats;
    // Near zero the distribution function for DF 1 is close to sqrt(2b/pi), which for 1e-10 gives
    // 7.9788e-6.
    EXPECT_NEAR(Integrate(1, 1e-10, &stats), 7.9788e-6, 1e-9);
    EXPECT_EQ(stats.n0, 8);
    // Points out to t = 6.0, one step short of the overflow at t = 6.5.
    EXPECT_EQ(Printed(Integrate(1, 1e-300, &stats)), "0.000");
    EXPECT_EQ(stats.search_n, 11);
    EXPECT_EQ(stats.n0, 12);
    EXPECT_THROW(Integrate(1, 1e-320), rt::EOverflow) << "the search reaches t = 6.5";
    // This pair of limits brackets the point where the fault starts. The command does not get
    // there, because its integration limit for DF 1 is already 0 for values this small.
    EXPECT_THROW(Integrate(1, 5.43e-312), rt::EOverflow);
    EXPECT_NO_THROW(Integrate(1, 5.44e-312));
}

TEST(DEIntegrate, ZeroWidthGivesZero) {
    for (std::int32_t df : {1, 2, 3, 10, 100}) {
        chisq::DEStats stats;
        EXPECT_EQ(Integrate(df, 0.0, &stats), 0.0) << "DF " << df;
        // With b at 0 the density is taken at 0. For DF 2 it is 0.5 there, so the search runs as
        // far as for b 2.0 in the table above; for the other values it stops at once.
        EXPECT_EQ(stats.search_n, df == 2 ? 6 : 1) << "DF " << df;
    }
}

TEST(DEIntegrate, NegativeUpperLimitsGiveZero) {
    for (std::int32_t df : {1, 2, 3, 4, 5, 10}) {
        for (double b : {-1e-300, -1.0, -100.0, -1000.0, -1e308}) {
            const double p = Integrate(df, b);
            EXPECT_EQ(p, 0.0) << "DF " << df << " b " << b;
            // Minus zero would pass the comparison above, so the text is checked for a stray sign
            // as well.
            EXPECT_EQ(Printed(p), "0.000");
        }
    }
}

TEST(DEIntegrate, FarAboveTheBulkTheSearchStopsAtOneAndMissesTheDensity) {
    // Left to itself the integrator covers only x from 0.024316 b up once
    // the four terms of the first pass are small; past these boundaries the
    // command therefore integrates up to the tail cutoff instead.
    const std::pair<std::int32_t, double> boundaries[] = {
        {1, 1327.99},  {2, 1489.47},  {3, 1622.02},  {4, 1740.51},
        {10, 2327.91}, {20, 3130.40}, {30, 3844.63}, {50, 5149.75}};
    for (const auto& [df, b] : boundaries) {
        chisq::DEStats stats;
        // The two calls sit a hundred-thousandth either side of the boundary: for DF 1 at about
        // 1327.977 and 1328.003. The printed result drops from 1.000 to 0.000 between them.
        EXPECT_EQ(Printed(Integrate(df, b * (1 - 1e-5))), "1.000") << "DF " << df;
        EXPECT_EQ(Printed(Integrate(df, b * (1 + 1e-5), &stats)), "0.000") << "DF " << df;
        EXPECT_EQ(stats.search_n, 1) << "DF " << df;
    }
    EXPECT_EQ(Printed(Integrate(100, 10000)), "0.000");
    EXPECT_EQ(Printed(Integrate(2, 1e300)), "0.000");
    EXPECT_EQ(Printed(Integrate(10, 1e6)), "0.000");
    EXPECT_EQ(Printed(Integrate(1, 23000)), "0.000");
    // For DF 1 the zero result gives way to an overflow between these two limits. The command is
    // expected to print 1.000 for 23268.83, which lies between them.
    EXPECT_NO_THROW(Integrate(1, 23268.8));
    EXPECT_THROW(Integrate(1, 23268.9), rt::EOverflow);
    EXPECT_THROW(Integrate(100, 3e6), rt::EOverflow);
    chisq::DEStats stats;
    // Stopping early does no harm here: 0.024316 times 500 is about 12, far below the bulk of the
    // distribution around 200.
    EXPECT_EQ(Printed(Integrate(200, 500, &stats)), "1.000");
    EXPECT_EQ(stats.n0, 2);
}

TEST(DEIntegrate, DensityFaultsPropagate) {
    // The power in the density leaves the double range above the largest double raised to
    // 2/(DF-2): about 306.1 for DF 250 and 64.3 for DF 343. The table of printed probabilities has
    // 306 and 50 just inside these bounds.
    EXPECT_THROW(Integrate(250, 310), rt::EOverflow);
    EXPECT_THROW(Integrate(343, 70), rt::EOverflow);
}

}  // namespace
