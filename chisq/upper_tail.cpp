#include "chisq/upper_tail.h"

#include <cmath>

namespace chisq {
namespace {

// The logarithm of the Chernoff bound; it falls from 0 at x = k.
double LogChernoffBound(double k, double x) { return 0.5 * k * (std::log(x / k) + 1.0 - x / k); }

}  // namespace

double UpperTailCutoff(std::int32_t df) {
    const double k = df;
    const double target = std::log(kTailBound);
    double low = k;               // bound 1, above target
    double high = 2.0 * k + 200;  // bound below target for every k >= 1
    while (high - low > 1e-12 * high) {
        const double mid = 0.5 * (low + high);
        (LogChernoffBound(k, mid) > target ? low : high) = mid;
    }
    return high;
}

double UpperTailBound(std::int32_t df, double x) {
    const double k = df;
    if (k < 2 || !(x > k - 2)) return 1.0;
    const double log_density =
        (0.5 * k - 1) * std::log(x) - 0.5 * x - 0.5 * k * std::log(2.0) - std::lgamma(0.5 * k);
    return std::fmin(1.0, 2 * std::exp(log_density) * (x / (x - k + 2)));
}

}  // namespace chisq
