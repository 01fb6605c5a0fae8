// Double-exponential (tanh-sinh) quadrature of ChiDensity over [a, b].
//
// The trapezoidal rule with step h = 0.5 runs over t in [-N h, N h], N fixed
// by a search that stops when four successive outer terms fall below 1e-9;
// then h is halved level by level, each level adding only the new midpoints,
// until two successive estimates agree to 1e-7 (relative) or both are below
// 1e-7 in sum (absolute). Every term is evaluated afresh. Needs DF and
// NormConst set (SetNormConst). Faults in a term propagate at once.
//
// When a count would pass the limit (1e10, beyond any real input) the
// iteration-limit message is written to standard output and the program
// ends; without a usable standard output EInOutError 105 is raised instead.
#pragma once

#include <cstdint>
#include <string_view>

namespace chisq {

inline constexpr double kCountLimit = 1e10;

// What one call did, for tests and benchmarks; it does not change results.
struct DEStats {
    double search_n = 0;   // N at which the truncation search stopped
    double n0 = 0;         // points each side in the first sum
    int levels = 0;        // refinement levels computed
    double final_h = 0;    // step of the last computed level
    std::int64_t terms = 0;  // term evaluations in all phases
};

double DEIntegrate(double a, double b, DEStats* stats = nullptr,
                   double count_limit = kCountLimit);

// The iteration-limit messages, code page 932 bytes as written.
extern const std::string_view kSearchLimitMessage;
extern const std::string_view kRefinementLimitMessage;

}  // namespace chisq
