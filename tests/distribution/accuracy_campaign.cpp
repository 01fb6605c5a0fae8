// The long accuracy campaign: the chi-square tails at millions of points of
// every kind (tail_points.h) against the MPFR reference, over several
// threads; prints the worst error in units of the last place, the share
// correctly rounded, and the quantiles checked on a share of the points.
//
//     accuracy_campaign [points] [threads]     (1000000 points, 6 threads)
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "distribution/chi_square_distribution.h"
#include "tests/distribution/tail_points.h"
#include "tests/distribution/tail_reference.h"

namespace {

// Worker threads claim blocks of point indices from a shared atomic counter and draw seeded points
// for them. Both tails at each point are compared with the high-precision reference, and some of
// the results are turned back into quantiles, which are checked through the reference tail. Each
// thread writes to its own tally, so the counts need no lock. After the join, main adds the
// tallies, keeps the largest error with its point, prints the totals and turns them into the exit
// status.
struct Tally {
    long values = 0;
    long misrounded = 0;
    long unfaithful = 0;
    double worst = 0;
    test::TailPoint worst_point{};
    bool worst_upper = true;
    long quantiles = 0;
    long quantiles_off = 0;
};

// Whether x is within one unit of the exact quantile: the tail at its
// neighbours lies on either side of the probability.
bool QuantileWithinOneUnit(double x, double probability, double nu, bool upper) {
    const double below = std::nextafter(x, 0.0);
    const double above = std::nextafter(x, INFINITY);
    test::Mp at_below(64), at_above(64), target(64, probability);
    // The reference takes the logarithm of x / 2, so it cannot be asked at 0. When x is 0 or the
    // smallest subnormal, below is 0 and the limits Q = 1 and P = 0 are set directly.
    if (below > 0) {
        test::ReferenceTail(at_below, nu, below, upper);
    } else {
        mpfr_set_d(at_below, upper ? 1.0 : 0.0, MPFR_RNDN);
    }
    test::ReferenceTail(at_above, nu, above, upper);
    // Q falls as x grows and P rises, so the two comparisons swap with the tail. Equality passes
    // on both sides, since a neighbour may hit the probability exactly.
    return upper ? mpfr_lessequal_p(at_above, target) && mpfr_greaterequal_p(at_below, target)
                 : mpfr_greaterequal_p(at_above, target) && mpfr_lessequal_p(at_below, target);
}

void Run(long first, long count, Tally& tally) {
    // The seed comes from the block's first index, not from the thread, so a block holds the same
    // points whichever thread claims it and however many threads run.
    test::TailPoints points(1000003 + static_cast<std::uint64_t>(first));
    for (long i = first; i < first + count; ++i) {
        const auto kind = static_cast<test::PointKind>(i % test::kPointKinds);
        const test::TailPoint point = points.Next(kind);
        for (const bool upper : {true, false}) {
            test::Mp exact(64);
            test::ReferenceTail(exact, point.nu, point.x, upper);
            const double got =
                upper ? dist::UpperTail(point.x, point.nu) : dist::LowerTail(point.x, point.nu);
            const double error = test::UlpError(got, exact);
            ++tally.values;
            // Misrounded and unfaithful are separate counts: a result 0.6 units off is not the
            // nearest double and adds to the first, but it adds to the second just from 1 unit on.
            if (got != mpfr_get_d(exact, MPFR_RNDN)) ++tally.misrounded;
            if (error >= 1) ++tally.unfaithful;
            if (error > tally.worst) {
                tally.worst = error;
                tally.worst_point = point;
                tally.worst_upper = upper;
            }
            if (i % 50 != 0) continue;
            const double probability = got;
            // A tail that underflowed to 0 has no quantile: the functions raise on it, and an
            // exception leaving a worker would end the program. A tail of 1 is skipped too, as its
            // quantile is an end of the range, 0 or infinity.
            if (!(probability >= 5e-324 && probability < 1)) continue;
            const double x = upper ? dist::UpperQuantile(probability, point.nu)
                                   : dist::LowerQuantile(probability, point.nu);
            ++tally.quantiles;
            if (!QuantileWithinOneUnit(x, probability, point.nu, upper)) {
                ++tally.quantiles_off;
                std::fprintf(stderr, "%s quantile of %.17g at nu = %.17g: %.17g\n",
                             upper ? "upper" : "lower", probability, point.nu, x);
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const long points = argc > 1 ? std::atol(argv[1]) : 1000000;
    const int threads = argc > 2 ? std::atoi(argv[2]) : 6;
    // Sized before the threads start and not resized after, so the references handed to Run stay
    // valid.
    std::vector<Tally> tallies(threads);
    std::vector<std::thread> workers;
    // Blocks of points handed out in turn, so that every thread gets every kind.
    constexpr long kBlock = 800;
    std::atomic<long> next{0};
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (;;) {
                // fetch_add returns the old value, so no two threads get the same block. With 1000
                // points the claims are 0 (800 points), 800 (the last 200), then 1600, which ends
                // the worker.
                const long first = next.fetch_add(kBlock);
                if (first >= points) return;
                Run(first, std::min(kBlock, points - first), tallies[t]);
            }
        });
    }
    // The tallies may be read only after the join, which also makes the workers' writes visible
    // here.
    for (std::thread& worker : workers) worker.join();
    Tally total;
    for (const Tally& t : tallies) {
        total.values += t.values;
        total.misrounded += t.misrounded;
        total.unfaithful += t.unfaithful;
        total.quantiles += t.quantiles;
        total.quantiles_off += t.quantiles_off;
        if (t.worst > total.worst) {
            total.worst = t.worst;
            total.worst_point = t.worst_point;
            total.worst_upper = t.worst_upper;
        }
    }
    std::printf("points %ld, tail values %ld\n", points, total.values);
    std::printf("correctly rounded %ld (%.6f%%), misrounded %ld, beyond one unit %ld\n",
                total.values - total.misrounded,
                100.0 * static_cast<double>(total.values - total.misrounded) /
                    static_cast<double>(total.values),
                total.misrounded, total.unfaithful);
    std::printf("worst error %.4f units: %s(x = %.17g, nu = %.17g)\n", total.worst,
                total.worst_upper ? "Q" : "P", total.worst_point.x, total.worst_point.nu);
    std::printf("quantiles %ld, beyond one unit %ld\n", total.quantiles, total.quantiles_off);
    // Misrounding alone does not fail the run; an error of one unit or more, or a quantile out of
    // its bracket, does.
    return total.unfaithful == 0 && total.quantiles_off == 0 ? 0 : 1;
}
