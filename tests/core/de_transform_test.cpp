// The transform and weight of the double-exponential rule.
#include <cmath>
#include <gtest/gtest.h>

#include "chisq/de_transform.h"
#include "runtime/exceptions.h"

namespace {

TEST(DETransform, WeightsAndEndDistancesAtTheFirstStep) {
    struct Row {
        double t;
        double weight;
        // Zero marks a row where the transform has rounded to 1 exactly; those rows are compared
        // for equality, since a ratio would divide by zero.
        double one_minus_u;
    };
    const Row rows[] = {{0, 1, 1},
                        {0.5, 0.61496, 0.32573},
                        {1, 0.14644, 0.048632},
                        {1.5, 0.011678, 0.0024851},
                        {2, 1.6947e-4, 2.2523e-5},
                        {2.5, 1.3644e-7, 1.1124e-8},
                        {3, 8.6464e-13, 4.2966e-14},
                        {3.5, 1.7827e-21, 0},
                        {4, 6.3773e-36, 0},
                        {5, 1.7038e-99, 0},
                        {5.5, 5.8412e-165, 0},
                        {6, 4.9447e-273, 0}};
    for (const Row& r : rows) {
        // The ratio makes the tolerance relative: near 1e-273 any absolute tolerance would accept
        // zero. 5e-5 is what five significant digits can resolve.
        EXPECT_NEAR(chisq::DEWeight(r.t) / r.weight, 1.0, 5e-5) << "t " << r.t;
        EXPECT_NEAR(chisq::DEWeight(-r.t) / r.weight, 1.0, 5e-5) << "t " << -r.t;
        if (r.one_minus_u == 0) {
            EXPECT_EQ(chisq::DETransform(r.t), 1.0) << "t " << r.t;
            EXPECT_EQ(chisq::DETransform(-r.t), -1.0) << "t " << -r.t;
        } else {
            // At t = 3 the expected 4.2966e-14 is 387 steps of 2^-53, so even one step of
            // difference in the transform fails.
            EXPECT_NEAR((1 - chisq::DETransform(r.t)) / r.one_minus_u, 1.0, 5e-5) << "t " << r.t;
        }
    }
    EXPECT_EQ(chisq::DETransform(0.0), 0.0);
}

TEST(DETransform, OverflowsPastItsBound) {
    // The bound is exact: the next double up overflows.
    const double bound = 6.113381077355578;
    // Here pi/2 * sinh(t) is about 354.89, the same limit that the Tanh test below finds directly.
    EXPECT_NO_THROW(chisq::DETransform(bound));
    EXPECT_THROW(chisq::DETransform(std::nextafter(bound, 7.0)), rt::EOverflow);
    EXPECT_THROW(chisq::DETransform(6.5), rt::EOverflow);
    EXPECT_EQ(chisq::DETransform(-6.5), -1.0) << "e^(2y) underflows quietly";
}

TEST(Tanh, OverflowsWhenTheStoredExponentialPassesTheDoubleRange) {
    // Twice this is about 709.7827, the logarithm of the largest double, so e^(2y) just fits.
    const double bound = 354.891356446692;
    EXPECT_EQ(chisq::Tanh(bound), 1.0);
    EXPECT_THROW(chisq::Tanh(std::nextafter(bound, 400.0)), rt::EOverflow);
    EXPECT_THROW(chisq::Tanh(522.4), rt::EOverflow);
    EXPECT_EQ(chisq::Tanh(-1000.0), -1.0);
    EXPECT_EQ(chisq::Tanh(0.0), 0.0);
}

TEST(DEWeight, OverflowsPastItsBound) {
    // The weight reaches further than the transform: pi/2 * sinh(t) is about 709.78 here,
    // undoubled.
    EXPECT_NO_THROW(chisq::DEWeight(6.8065245847018367));
    EXPECT_THROW(chisq::DEWeight(6.8065245847018376), rt::EOverflow);
    // Unlike the transform, the weight overflows on both sides.
    EXPECT_THROW(chisq::DEWeight(-6.81), rt::EOverflow);
}

TEST(SinhCosh, Values) {
    EXPECT_EQ(chisq::Sinh(0.0), 0.0);
    EXPECT_EQ(chisq::Cosh(0.0), 1.0);
    // Doubles between 1 and 2 lie 2.2e-16 apart, so this allows one step either way.
    EXPECT_NEAR(chisq::Sinh(1.0), 1.1752011936438014, 4e-16);
    EXPECT_NEAR(chisq::Cosh(1.0), 1.5430806348152437, 4e-16);
}

}  // namespace
