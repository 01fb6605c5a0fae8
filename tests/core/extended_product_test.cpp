// The chain of products rounded through extended, against the chain of
// extended operations it stands for: random operands, where about one step
// in four thousand is a double rounding that the plain double product gets
// wrong, and the edges of the double range.
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

#include "runtime/double_bits.h"
#include "runtime/exceptions.h"
#include "runtime/extended.h"
#include "runtime/extended_product.h"

namespace {

// The chain as the formula states it, or nothing for an overflow.
std::optional<double> Chain(double r, double x, int count) {
    try {
        for (int i = 0; i < count; ++i) r = rt::ToDouble(rt::Extended(r) * x);
        return r;
    } catch (const rt::EOverflow&) {
        return std::nullopt;
    }
}

std::optional<double> Repeated(double r, double x, int count) {
    try {
        return rt::RepeatedProductToDouble(r, x, count);
    } catch (const rt::EOverflow&) {
        return std::nullopt;
    }
}

// A fixed sequence, the same on every build.
class Random {
public:
    std::uint64_t Next() {
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        return state_ >> 11 | state_ << 53;
    }
    // A double with a random significand and sign, its exponent field in
    // [low, low + span).
    double Double(int low, int span) {
        const std::uint64_t bits = (Next() & ((std::uint64_t{1} << 52) - 1)) |
                                   static_cast<std::uint64_t>(low + static_cast<int>(Next() % span))
                                       << 52 |
                                   (Next() & (std::uint64_t{1} << 63));
        return rt::DoubleOfBits(bits);
    }

private:
    std::uint64_t state_ = 88172645463325252u;
};

TEST(RepeatedProduct, OneStepOnRandomOperands) {
    Random random;
    int differences = 0;
    int double_roundings = 0;
    for (int i = 0; i < 1'000'000; ++i) {
        const double r = random.Double(1023 - 20, 40);
        const double x = random.Double(1023 - 20, 40);
        const std::optional<double> expected = Chain(r, x, 1);
        if (expected && rt::BitsOfDouble(*expected) != rt::BitsOfDouble(r * x)) ++double_roundings;
        const std::optional<double> got = Repeated(r, x, 1);
        if (!expected || !got || rt::BitsOfDouble(*got) != rt::BitsOfDouble(*expected)) {
            if (++differences <= 5) ADD_FAILURE() << std::hexfloat << r << " * " << x;
        }
    }
    EXPECT_EQ(differences, 0);
    // The cases the plain double product gets wrong are there to catch.
    EXPECT_GT(double_roundings, 100);
}

// Long chains over the whole range: into the subnormals, to zero, and to
// the overflow, which must fault at the same point.
TEST(RepeatedProduct, ChainsToTheEndsOfTheRange) {
    Random random;
    for (int i = 0; i < 20'000; ++i) {
        const double x = random.Double(1023 - 12, 24);
        const double r = random.Double(1, 2045);
        const int count = static_cast<int>(random.Next() % 300);
        const std::optional<double> expected = Chain(r, x, count);
        const std::optional<double> got = Repeated(r, x, count);
        ASSERT_EQ(expected.has_value(), got.has_value()) << std::hexfloat << r << " " << x;
        if (expected) {
            ASSERT_EQ(rt::BitsOfDouble(*got), rt::BitsOfDouble(*expected))
                << std::hexfloat << r << " " << x << " " << count;
        }
    }
}

TEST(RepeatedProduct, ZerosSubnormalsAndTheLargestDouble) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    constexpr double kSmallestNormal = std::numeric_limits<double>::min();
    const struct {
        double r, x;
        int count;
    } cases[] = {
        {0.0, 5.0, 3},
        {-0.0, 5.0, 3},
        {5.0, 0.0, 2},
        {5.0, -0.0, 3},
        {4.9e-324, 0.5, 1},
        {4.9e-324, 3.0, 4},
        {kSmallestNormal, 0.5, 1},
        {kSmallestNormal, 1.5, 1},
        {3 * kSmallestNormal, 0.75, 1},
        {kLargest, 1.0, 1},
        {kLargest, -1.0, 2},
        {kLargest, 2.0, 1},
        {2.0, 2.0, 1024},
        {2.0, 2.0, 1023},
        {-2.0, -2.0, 1023},
        {1e-300, 1e-10, 3},
        {0.5, 1e-310, 2},
        {1.0000000000000002, 1e300, 1},
    };
    for (const auto& c : cases) {
        const std::optional<double> expected = Chain(c.r, c.x, c.count);
        const std::optional<double> got = Repeated(c.r, c.x, c.count);
        ASSERT_EQ(expected.has_value(), got.has_value()) << c.r << " " << c.x << " " << c.count;
        if (expected) {
            EXPECT_EQ(rt::BitsOfDouble(*got), rt::BitsOfDouble(*expected))
                << c.r << " " << c.x << " " << c.count;
        }
    }
    EXPECT_THROW(rt::RepeatedProductToDouble(2.0, 2.0, 1024), rt::EOverflow);
}

}  // namespace
