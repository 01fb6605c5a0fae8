// The table of transforms and weights against the live evaluation, on every
// build: the same bits, so that the integrator's results do not depend on
// where a node comes from.
#include <cstring>
#include <gtest/gtest.h>

#include "chisq/de_nodes.h"
#include "chisq/de_transform.h"
#include "runtime/extended.h"

namespace {

std::uint64_t BitsOf(double d) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

TEST(DENodes, TableHoldsTheLiveValues) {
    int differences = 0;
    for (std::int64_t i = 0; i < chisq::kTabulatedNodes; ++i) {
        const chisq::NodePlace place = chisq::PlaceOfNode(i);
        const double h = 0.5 / static_cast<double>(1 << place.level);
        const double t = rt::ToDouble(rt::Extended(place.k) * h);
        const chisq::DENode* node = chisq::TabulatedNode(place.level, place.k);
        ASSERT_EQ(node, &chisq::kDENodes[i]) << "level " << place.level << " k " << place.k;
        if (BitsOf(node->u) != BitsOf(chisq::DETransform(t)) ||
            BitsOf(node->w) != BitsOf(chisq::DEWeight(t))) {
            if (++differences <= 5) ADD_FAILURE() << "node " << i << " at t " << t;
        }
    }
    EXPECT_EQ(differences, 0);
}

// Every point the integrator can ask for within the reach is in the table,
// and nothing past it: t = 6.5 must be evaluated, and fail, as before.
TEST(DENodes, ReachOfEachLevel) {
    for (int level = 0; level <= chisq::kTabulatedLevels; ++level) {
        const double r = static_cast<double>(chisq::kTabulatedReach << level);
        SCOPED_TRACE("level " + std::to_string(level));
        if (level == 0) {
            EXPECT_NE(chisq::TabulatedNode(0, r), nullptr);
            EXPECT_NE(chisq::TabulatedNode(0, -r), nullptr);
            EXPECT_EQ(chisq::TabulatedNode(0, r + 1), nullptr);
            EXPECT_EQ(chisq::TabulatedNode(0, -r - 1), nullptr);
        } else {
            EXPECT_NE(chisq::TabulatedNode(level, r - 1), nullptr);
            EXPECT_NE(chisq::TabulatedNode(level, 1 - r), nullptr);
            EXPECT_EQ(chisq::TabulatedNode(level, r + 1), nullptr);
            EXPECT_EQ(chisq::TabulatedNode(level, -r - 1), nullptr);
        }
    }
    EXPECT_EQ(chisq::TabulatedNode(chisq::kTabulatedLevels + 1, 1), nullptr);
    EXPECT_EQ(chisq::TabulatedNode(0, 1e10), nullptr);
    EXPECT_EQ(sizeof(chisq::DENode) * chisq::kTabulatedNodes, 98'320u);
}

}  // namespace
