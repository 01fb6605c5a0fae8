// The chi-square tails and quantiles on a table of cases with their expected
// bits (distribution_cases.h), the same on every build and processor, and
// the edges of the domain.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "distribution/chi_square_distribution.h"
#include "runtime/exceptions.h"
#include "tests/distribution/distribution_cases.h"

namespace {

// Tails and quantiles are recomputed for the generated tables and compared with no tolerance, so a
// change in the last bit fails. A few literal values stand beside the tables as a check that does
// not depend on the generator. The remaining tests fix the contract at the borders: what x at or
// below 0 and infinite x give, what probability 1 gives, and which arguments raise instead of
// returning a number.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kSmallest = std::numeric_limits<double>::denorm_min();

TEST(ChiSquareCases, TailsGiveTheTablesBits) {
    int failures = 0;
    for (const test::TailCase& c : test::kTailCases) {
        const double upper = dist::UpperTail(c.x, c.nu);
        const double lower = dist::LowerTail(c.x, c.nu);
        // The count goes up on each mismatch, but only the first 8 are printed; the check after
        // the loop still fails on the full count. A NaN result differs from the table's number and
        // so counts as well.
        if ((upper != c.upper || lower != c.lower) && ++failures <= 8) {
            ADD_FAILURE() << std::hexfloat << "x = " << c.x << ", nu = " << c.nu << ": Q " << upper
                          << " (table " << c.upper << "), P " << lower << " (table " << c.lower
                          << ")";
        }
    }
    EXPECT_EQ(failures, 0);
}

// The expected quantiles are the generating build's own results, not reference values, so a
// mismatch shows a difference between builds and not by itself which one is closer.
TEST(ChiSquareCases, QuantilesGiveTheTablesBits) {
    int failures = 0;
    for (const test::QuantileCase& c : test::kQuantileCases) {
        const double upper = dist::UpperQuantile(c.probability, c.nu);
        const double lower = dist::LowerQuantile(c.probability, c.nu);
        if ((upper != c.upper || lower != c.lower) && ++failures <= 8) {
            ADD_FAILURE() << std::hexfloat << "probability " << c.probability << ", nu = " << c.nu
                          << ": upper " << upper << " (table " << c.upper << "), lower " << lower
                          << " (table " << c.lower << ")";
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(ChiSquareCases, KnownValues) {
    // This and the next line check each other: 3.85 lies just above the 0.05 quantile 3.8415, so
    // its upper tail is just under 0.05.
    EXPECT_EQ(dist::UpperQuantile(0.05, 1), 3.841458820694126);
    EXPECT_EQ(dist::UpperTail(3.85, 1), 0.04974599072150302);
    EXPECT_EQ(dist::UpperTail(40, 1), 2.539628589470865e-10);
    // Whole nu = 2: Q = e^(-x/2) exactly rounded.
    EXPECT_EQ(dist::UpperTail(2, 2), 0.36787944117144233);
}

TEST(ChiSquareCases, EdgesOfTheDomain) {
    struct Edge {
        double x;
        double upper;
        double lower;
    };
    const Edge edges[] = {
        {0.0, 1, 0}, {-0.0, 1, 0}, {-5, 1, 0}, {-kInfinity, 1, 0}, {kInfinity, 0, 1}};
    // The range runs from the smallest subnormal to 1e7, the largest nu here that is accepted;
    // 10000001 is refused in the last test.
    for (const double nu : {kSmallest, 1e-300, 0.5, 1.0, 2.5, 361.0, 1e7}) {
        for (const Edge& e : edges) {
            EXPECT_EQ(dist::UpperTail(e.x, nu), e.upper) << e.x << ", " << nu;
            EXPECT_EQ(dist::LowerTail(e.x, nu), e.lower) << e.x << ", " << nu;
        }
        // Probability 1 is a valid argument, unlike 0, and gives the end of the range where that
        // tail is whole.
        EXPECT_EQ(dist::UpperQuantile(1, nu), 0);
        EXPECT_EQ(dist::LowerQuantile(1, nu), kInfinity);
    }
    // Large tables: no overflow for a large nu, and 1 - tiny near the bulk.
    EXPECT_GT(dist::UpperTail(400, 361), 0.07);
    EXPECT_EQ(dist::LowerTail(1e-300, 1e7), 0);
    EXPECT_EQ(dist::UpperTail(1e5, 1), 0);
    // Here e^-740 is about 4.2e-322, and the factor sqrt(2 / (pi x)), about 0.021, leaves some
    // 8.7e-324, still above the smallest subnormal, about 4.9e-324.
    EXPECT_GT(dist::UpperTail(1480, 1), 0);  // subnormal
    EXPECT_LT(dist::UpperTail(1480, 1), 2.2250738585072014e-308);
}

TEST(ChiSquareCases, InvalidArgumentsRaise) {
    for (const double nu : {0.0, -1.0, 1.0000001e7, kInfinity, kNaN}) {
        EXPECT_THROW(dist::UpperTail(1, nu), rt::EInvalidOp) << nu;
        EXPECT_THROW(dist::LowerTail(1, nu), rt::EInvalidOp) << nu;
        EXPECT_THROW(dist::UpperQuantile(0.5, nu), rt::EInvalidOp) << nu;
        EXPECT_THROW(dist::LowerQuantile(0.5, nu), rt::EInvalidOp) << nu;
    }
    EXPECT_THROW(dist::UpperTail(kNaN, 1), rt::EInvalidOp);
    EXPECT_THROW(dist::LowerTail(kNaN, 1), rt::EInvalidOp);
    // The third value is the next double above 1, so the accepted probabilities end exactly at 1.
    for (const double p : {0.0, -0.1, 1.0000000000000002, kInfinity, kNaN}) {
        EXPECT_THROW(dist::UpperQuantile(p, 1), rt::EInvalidOp) << p;
        EXPECT_THROW(dist::LowerQuantile(p, 1), rt::EInvalidOp) << p;
    }
}

}  // namespace
