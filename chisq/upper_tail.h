// The tail cutoff of the chi-square distribution with k degrees of freedom:
// where integrating further cannot change the printed probability. The
// cutoffs are constants, decided once and checked by a test (see
// tail_cutoffs_table.cpp), so that no C library's logarithm moves them.
#pragma once

#include <cstdint>

namespace chisq {

// The probability mass above the cutoff, by the Chernoff bound
//   P(X >= x) <= (x/k)^(k/2) * e^((k - x)/2)   for x > k,
// is at most this.
inline constexpr double kTailBound = 1e-16;

// The cutoffs are tabulated for DF 1 up to the last DF whose normalising
// constant is finite.
inline constexpr std::int32_t kLastTabulatedCutoff = 343;
extern const double kTailCutoffs[];

// The smallest x (to within a relative 1e-12) at which the Chernoff bound
// for `df` degrees of freedom reaches kTailBound, for DF 1 to
// kLastTabulatedCutoff; the largest double (no cutoff) for any other DF.
double UpperTailCutoff(std::int32_t df);

}  // namespace chisq
