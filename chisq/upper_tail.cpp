/*
 * Looks up a constant by DF, entry 0 holding the cutoff for DF 1.
 */
#include "chisq/upper_tail.h"

#include <limits>

namespace chisq {

double UpperTailCutoff(std::int32_t df) {
    if (df < 1 || df > kLastTabulatedCutoff) return std::numeric_limits<double>::max();
    return kTailCutoffs[df - 1];
}

}  // namespace chisq
