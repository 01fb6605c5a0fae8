#include "chisq/integration_limit.h"

#include <algorithm>
#include <cmath>

namespace chisq {
namespace {

// The logarithm of the Chernoff bound; it falls from 0 at x = k.
double LogChernoffBound(double k, double x) {
    return 0.5 * k * (std::log(x / k) + 1.0 - x / k);
}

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

double IntegrationUpperLimit(double x, std::int32_t df) {
    if (x < 0) return 0.0;
    return std::min(x, UpperTailCutoff(df));
}

}  // namespace chisq
