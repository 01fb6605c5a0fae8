// The transform u(t) and the weight w(t) of the double-exponential rule at
// the points t = k h the integrator visits, worked out once: they depend on
// t alone, and three of the four exponentials of a term are theirs.
//
// The table (de_nodes_table.cpp, written by make_de_nodes.cpp) holds, with
// every bit as DETransform and DEWeight give it:
// - level 0, the step 0.5 of the truncation search and the first sum: every
//   k from -12 to 12, t up to 6.0 (the search fails at t = 6.5);
// - refinement level j from 1 to kTabulatedLevels, the step 0.5 / 2^j: the
//   odd k with |k| < 12 * 2^j, the new midpoints inside t = 6.0, the
//   farthest any first sum reaches.
// 6,145 nodes, 98,320 bytes. Points outside it (deeper levels, t = 6.5 and
// beyond) are worked out as they come.
#pragma once

#include <cstdint>

namespace chisq {

struct DENode {
    double u;  // DETransform(t)
    double w;  // DEWeight(t)
};

inline constexpr int kTabulatedLevels = 8;
// The reach in units of the first step: t up to 12 * 0.5.
inline constexpr std::int64_t kTabulatedReach = 12;

// Nodes of levels 0 to kTabulatedLevels, level after level, each in rising k.
extern const DENode kDENodes[];

// The node at t = k * 0.5 / 2^level, k whole (odd from level 1 on), or
// nullptr where the table holds none.
const DENode* TabulatedNode(int level, double k);

// Where level j begins: after the 2 R + 1 nodes of level 0 and the R * 2^i
// of each level i from 1 below j.
constexpr std::int64_t LevelStart(int level) {
    if (level == 0) return 0;
    return 2 * kTabulatedReach + 1 + kTabulatedReach * ((std::int64_t{1} << level) - 2);
}

// Level and k of table entry `index`, for the generator and the test that
// checks the table.
struct NodePlace {
    int level;
    double k;
};
constexpr NodePlace PlaceOfNode(std::int64_t index) {
    if (index < 2 * kTabulatedReach + 1) {
        return {0, static_cast<double>(index - kTabulatedReach)};
    }
    int level = 1;
    while (index >= LevelStart(level + 1)) ++level;
    const std::int64_t r = kTabulatedReach << level;
    return {level, static_cast<double>(2 * (index - LevelStart(level)) - r + 1)};
}

inline constexpr std::int64_t kTabulatedNodes = LevelStart(kTabulatedLevels + 1);
static_assert(kTabulatedNodes == 6145);

}  // namespace chisq
