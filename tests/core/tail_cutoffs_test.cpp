// The tabulated tail cutoffs: each the bisection of tail_cutoff_mpfr.h to
// the last bit, and at each cutoff's edges the Chernoff bound, worked out in
// MPFR, on the side it should be.
#include <gtest/gtest.h>

#include "chisq/upper_tail.h"
#include "tests/core/tail_cutoff_mpfr.h"

namespace {

TEST(TailCutoffs, TableIsTheExactBisection) {
    for (std::int32_t df = 1; df <= chisq::kLastTabulatedCutoff; ++df) {
        EXPECT_EQ(chisq::UpperTailCutoff(df), test::TailCutoff(df)) << "DF " << df;
    }
}

// At c(DF) the bound has reached kTailBound; a relative 2e-12 below it, past
// the bisection's width, it has not yet.
TEST(TailCutoffs, TheBoundChangesSidesAtEachCutoff) {
    for (std::int32_t df = 1; df <= chisq::kLastTabulatedCutoff; ++df) {
        const double c = chisq::UpperTailCutoff(df);
        EXPECT_FALSE(test::ChernoffBoundAbove(df, c, chisq::kTailBound)) << "DF " << df;
        EXPECT_TRUE(test::ChernoffBoundAbove(df, c * (1 - 2e-12), chisq::kTailBound))
            << "DF " << df;
    }
}

TEST(TailCutoffs, NoCutoffOutsideTheTable) {
    for (std::int32_t df : {0, -1, chisq::kLastTabulatedCutoff + 1}) {
        EXPECT_EQ(chisq::UpperTailCutoff(df), std::numeric_limits<double>::max()) << "DF " << df;
    }
}

}  // namespace
