// The chi-square upper tail and its quantile beside Boost.Math's
// cdf(complement(chi_squared(nu), x)) and quantile(complement(...)), on the
// same points: degrees of freedom from 1 to 1000, whole and halves, and x
// from the bulk to p-values of 10^-12, as a user's tests bring them. Per
// point set, in one loop over all the points, so that no branch predictor
// learns a single point.
#include <benchmark/benchmark.h>

#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>
#include <vector>

#include "distribution/chi_square_distribution.h"

namespace {

struct Point {
    double x;
    double nu;
    double alpha;
};

// Degrees of freedom in `nus`, each with x at p-values 0.5 down to 1e-12.
std::vector<Point> Points(std::initializer_list<double> nus) {
    std::vector<Point> points;
    for (const double nu : nus) {
        const boost::math::chi_squared_distribution<double> chi(nu);
        for (const double alpha : {0.5, 0.2, 0.05, 0.01, 1e-3, 1e-5, 1e-8, 1e-12}) {
            points.push_back({quantile(complement(chi, alpha)), nu, alpha});
        }
    }
    return points;
}

const std::vector<Point>& SmallNu() {
    static const auto points = Points({1, 1.5, 2, 3, 4.5, 5, 7, 10});
    return points;
}

const std::vector<Point>& LargeNu() {
    static const auto points = Points({20, 30.5, 50, 100, 250, 361, 500, 1000});
    return points;
}

const std::vector<Point>& Set(int index) { return index == 0 ? SmallNu() : LargeNu(); }

void BM_UpperTail_Ours(benchmark::State& state) {
    const auto& points = Set(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const Point& p : points) benchmark::DoNotOptimize(dist::UpperTail(p.x, p.nu));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(points.size()));
}

void BM_UpperTail_Boost(benchmark::State& state) {
    const auto& points = Set(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const Point& p : points) {
            const boost::math::chi_squared_distribution<double> chi(p.nu);
            benchmark::DoNotOptimize(cdf(complement(chi, p.x)));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(points.size()));
}

void BM_UpperQuantile_Ours(benchmark::State& state) {
    const auto& points = Set(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const Point& p : points) benchmark::DoNotOptimize(dist::UpperQuantile(p.alpha, p.nu));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(points.size()));
}

void BM_UpperQuantile_Boost(benchmark::State& state) {
    const auto& points = Set(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const Point& p : points) {
            const boost::math::chi_squared_distribution<double> chi(p.nu);
            benchmark::DoNotOptimize(quantile(complement(chi, p.alpha)));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(points.size()));
}

// Argument 0: nu from 1 to 10; 1: nu from 20 to 1000.
BENCHMARK(BM_UpperTail_Ours)->Arg(0)->Arg(1);
BENCHMARK(BM_UpperTail_Boost)->Arg(0)->Arg(1);
BENCHMARK(BM_UpperQuantile_Ours)->Arg(0)->Arg(1);
BENCHMARK(BM_UpperQuantile_Boost)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
