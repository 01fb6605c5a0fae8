// Double-exponential (tanh-sinh) quadrature of ChiDensity over [a, b], in
// three phases:
// - the truncation search fixes N for the step h = 0.5: it stops at the first
//   N where the four outer terms at +-N h and +-(N + 1) h fall below 1e-9;
// - the first sum adds the terms at every point k h, |k| <= N + 1;
// - the refinement halves h level by level, adding only the new midpoints,
//   until two successive estimates agree to 1e-7 (relative) or both are
//   below 1e-7 in sum (absolute).
// Each term's density is evaluated afresh; its transform and weight, which
// depend on t = k h alone, come from a table (de_nodes.h) with the bits the
// evaluation gives. Needs DF and NormConst set (SetNormConst). Faults in a
// term propagate at once.
//
// When a count would pass the limit (1e10, beyond any real input) it raises
// IterationLimitReached with the message the program is to write before it
// ends; each program does that its own way (command/iteration_limit.h).
#pragma once

#include <cstdint>
#include <exception>
#include <string_view>

namespace chisq {

inline constexpr double kCountLimit = 1e10;

// What one call did, for tests and benchmarks; it does not change results.
struct DEStats {
    double search_n = 0;     // N at which the truncation search stopped
    double n0 = 0;           // points each side in the first sum
    int levels = 0;          // refinement levels computed
    double final_h = 0;      // step of the last computed level
    std::int64_t terms = 0;  // term evaluations in all phases
};

double DEIntegrate(double a, double b, DEStats* stats = nullptr, double count_limit = kCountLimit);

// The iteration-limit messages, code page 932 bytes as written.
extern const std::string_view kSearchLimitMessage;
extern const std::string_view kRefinementLimitMessage;

// The integrator gave up: a count would pass its limit. Not an error to
// show: the program writes Message() and ends.
class IterationLimitReached : public std::exception {
public:
    explicit IterationLimitReached(std::string_view message) : message_(message) {}
    std::string_view Message() const noexcept { return message_; }
    const char* what() const noexcept override { return "iteration limit reached"; }

private:
    std::string_view message_;
};

}  // namespace chisq
