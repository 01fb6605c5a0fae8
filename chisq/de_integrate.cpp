// Double-exponential (tanh-sinh) quadrature: H. Takahasi and M. Mori,
// "Double exponential formulas for numerical integration", Publications of
// the Research Institute for Mathematical Sciences, Kyoto University 9
// (1974), 721-741.
//
// The substitution x = a + (b - a)(1 + u)/2, u = tanh((pi/2) sinh t), turns
// the integral over [a, b] into one over the whole t axis whose integrand
// decays double exponentially; the trapezoidal rule in t then converges
// about exponentially in the number of points. Three phases: a truncation
// search fixes the range [-N h, N h] for h = 0.5, the first sum covers it,
// and the refinement halves h until two estimates agree.
#include "chisq/de_integrate.h"

#include <cmath>

#include "chisq/de_nodes.h"
#include "chisq/de_transform.h"
#include "chisq/density.h"
#include "runtime/extended.h"
#include "runtime/extended_constants.h"

namespace chisq {

using rt::Extended;
using rt::ToDouble;

namespace {

// "クリカエシ　カイスウ　オ－バ－" (the repetition count is exceeded) in
// code page 932, ideographic spaces and full-width hyphen-minus included.
#define CHISQ_LIMIT_WORDS                                              \
    "\x83\x4E\x83\x8A\x83\x4A\x83\x47\x83\x56\x81\x40\x83\x4A\x83\x43" \
    "\x83\x58\x83\x45\x81\x40\x83\x49\x81\x7C\x83\x6F\x81\x7C"
constexpr char kSearchLimitBytes[] = "         " CHISQ_LIMIT_WORDS "  @1";
constexpr char kRefinementLimitBytes[] = "            " CHISQ_LIMIT_WORDS "  @2";
#undef CHISQ_LIMIT_WORDS
static_assert(sizeof kSearchLimitBytes - 1 == 43);
static_assert(sizeof kRefinementLimitBytes - 1 == 46);

constexpr double kTermThreshold = 1e-9;
constexpr double kTolerance = 1e-7;
constexpr double kFirstStep = 0.5;

[[noreturn]] void FailIterationLimit(std::string_view message) {
    throw IterationLimitReached(message);
}

// One DEIntegrate call: the limits and the term counter.
class Integrator {
public:
    Integrator(double a, double b, DEStats* stats) : a_(a), b_(b), stats_(stats) {}

    // The three phases in order; the result is ((b - a)/2) times the last
    // estimate.
    double Run(double count_limit) {
        const double n0 = TruncationSearch(count_limit);
        const double sum = FirstSum(n0);
        if (stats_ != nullptr) stats_->n0 = n0;
        const double integral = Refinement(n0, sum, count_limit);
        return ToDouble((Extended(b_) - a_) * 0.5 * integral);
    }

private:
    // Truncation search, with the first step: the smallest N at which
    // T(N), T(-N), T(N + 1) and T(-N - 1) all lie below the term threshold.
    // Returns N + 1, the points each side that the sums cover.
    double TruncationSearch(double count_limit) {
        double n = 0;
        for (;;) {
            n = ToDouble(Extended(n) + 1.0);
            const double next = ToDouble(Extended(n) + 1.0);
            const bool all_below = BelowThreshold(n) && BelowThreshold(-n) &&
                                   BelowThreshold(next) && BelowThreshold(-next);
            if (all_below || !(Extended(n) + 1.0 <= count_limit)) break;
        }
        if (stats_ != nullptr) stats_->search_n = n;
        n = ToDouble(Extended(n) + 1.0);
        if (Extended(n) + 1.0 > count_limit) FailIterationLimit(kSearchLimitMessage);
        return n;
    }

    // First sum: the terms at the 2 n0 + 1 points k h, |k| <= n0, with the
    // first step.
    double FirstSum(double n0) {
        double s = DETerm(0.0, kFirstStep, 0);
        for (double k = 1; Extended(k) < Extended(n0) + 0.5; k = ToDouble(Extended(k) + 1.0)) {
            s = AddPair(s, k, kFirstStep, 0);
        }
        return s;
    }

    // Refinement: halves the step level by level, adding only the new
    // midpoints to the running sum s over the same range, until two
    // successive estimates agree. Returns the last estimate.
    double Refinement(double n0, double s, double count_limit) {
        double integral = Estimate(kFirstStep, s);
        double m = 2;
        double n = ToDouble(Extended(n0) * m);
        double h = ToDouble(Extended(kFirstStep) / m);
        for (int level = 1;; ++level) {
            const double previous = integral;
            for (double k = 1; Extended(k) < Extended(n) - 0.5; k = ToDouble(Extended(k) + 2.0)) {
                s = AddPair(s, k, h, level);
            }
            integral = Estimate(h, s);
            if (stats_ != nullptr) {
                ++stats_->levels;
                stats_->final_h = h;
            }
            // n and h now describe the next level, which the limit checks.
            m = ToDouble(Extended(m) * 2.0);
            n = ToDouble(Extended(n0) * m);
            h = ToDouble(Extended(kFirstStep) / m);
            if (rt::Abs(previous) + rt::Abs(integral) < kTolerance) break;
            if (rt::Abs(Extended(integral) - previous) < rt::Abs(Extended(kTolerance) * integral))
                break;
            if (!(Extended(n) <= count_limit)) break;
        }
        if (Extended(n) > count_limit) FailIterationLimit(kRefinementLimitMessage);
        return integral;
    }

    // The density at the abscissa that u in [-1, 1] maps to. A u that rounded
    // to -1 or 1 lands exactly on a or b.
    double MappedDensity(double u) const {
        const double x = ToDouble((Extended(b_) - a_) * (Extended(u) + 1.0) * 0.5 + a_);
        return ChiDensity(x);
    }

    // The transform, the density, then the weight, as separate evaluations
    // at t = k h would do them. The transform and the weight come from the
    // table where it holds t (the same bits); elsewhere e^t and 1/e^t, the
    // first operations of both, are computed once. `level` is 0 for the
    // step 0.5 and j for 0.5 / 2^j.
    double DETerm(double k, double h, int level) {
        if (stats_ != nullptr) ++stats_->terms;
        if (const DENode* node = TabulatedNode(level, k)) [[likely]] {
            return ToDouble(Extended(node->w) * MappedDensity(node->u));
        }
        const ExpPair at_t = ExpAndReciprocal(ToDouble(Extended(k) * h));
        const double u = DETransform(at_t);
        const double f = MappedDensity(u);
        const double w = DEWeight(at_t);
        return ToDouble(Extended(w) * f);
    }

    // The truncation search's test, with the first step.
    bool BelowThreshold(double k) {
        return !(std::fabs(DETerm(k, kFirstStep, 0)) >= kTermThreshold);
    }

    // S + T(k) + T(-k), T(k) evaluated first, S rounded to double.
    double AddPair(double s, double k, double h, int level) {
        const double plus = DETerm(k, h, level);
        const double minus = DETerm(-k, h, level);
        return ToDouble(Extended(plus) + s + minus);
    }

    static double Estimate(double h, double s) { return ToDouble(rt::kHalfPi * h * s); }

    double a_;
    double b_;
    DEStats* stats_;
};

}  // namespace

const std::string_view kSearchLimitMessage(kSearchLimitBytes, sizeof kSearchLimitBytes - 1);
const std::string_view kRefinementLimitMessage(kRefinementLimitBytes,
                                               sizeof kRefinementLimitBytes - 1);

double DEIntegrate(double a, double b, DEStats* stats, double count_limit) {
    if (stats != nullptr) *stats = DEStats{};
    return Integrator(a, b, stats).Run(count_limit);
}

}  // namespace chisq
