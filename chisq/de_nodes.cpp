#include "chisq/de_nodes.h"

namespace chisq {

const DENode* TabulatedNode(int level, double k) {
    if (level < 0 || level > kTabulatedLevels) return nullptr;
    const std::int64_t r = kTabulatedReach << level;
    // Level 0 holds |k| <= r, the levels after it the odd |k| < r.
    const double bound = static_cast<double>(level == 0 ? r + 1 : r);
    if (!(k > -bound && k < bound)) return nullptr;
    const auto whole = static_cast<std::int64_t>(k);
    if (level == 0) return &kDENodes[whole + r];
    return &kDENodes[LevelStart(level) + (whole + r - 1) / 2];
}

}  // namespace chisq
