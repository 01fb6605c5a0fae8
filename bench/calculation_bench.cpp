// Cost of one calculation: on ordinary inputs, and for each DF from 1 to 300
// beside the least its terms can cost (bench/exponential_floor.h).
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <time.h>

#include "bench/exp_recording.h"
#include "bench/exponential_floor.h"
#include "chisq/de_integrate.h"
#include "chisq/density.h"
#include "chisq/density_overflow.h"
#include "command/calculation.h"
#include "runtime/decimal_separator.h"

namespace {

struct Input {
    const char* chi;
    const char* df;
};

// From the lower tail to the far upper tail.
constexpr Input kInputs[] = {{"3.841459", "1"}, {"10.8276", "1"}, {"2.0", "2"},
                             {"16.2662", "3"},  {"18.307", "10"}, {"124.342", "100"}};

std::int64_t TermsOf(const Input& input) {
    chisq::SetDegreesOfFreedom(std::stoi(input.df));
    chisq::DEStats stats;
    chisq::DEIntegrate(0.0, std::stod(input.chi), &stats);
    return stats.terms;
}

void BM_Calculation(benchmark::State& state) {
    rt::SetDecimalSeparator('.');
    const Input& input = kInputs[state.range(0)];
    const std::int64_t terms = TermsOf(input);
    for (auto _ : state) {
        benchmark::DoNotOptimize(command::Calculate(input.chi, input.df));
    }
    state.SetLabel(std::string(input.chi) + " df " + input.df);
    state.counters["terms"] = static_cast<double>(terms);
    state.counters["terms/s"] = benchmark::Counter(static_cast<double>(terms * state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Calculation)->DenseRange(0, std::size(kInputs) - 1);

// One calculation per DF at the mean, x = DF, or where the density
// overflows below it (from DF 258), at b(DF), the largest x that computes.
struct FloorCase {
    std::string chi;
    std::string df;
    bench::ExponentialFloor floor;
};

const FloorCase& CaseFor(std::int32_t df) {
    static std::map<std::int32_t, FloorCase> cases;
    if (const auto found = cases.find(df); found != cases.end()) return found->second;
    rt::SetDecimalSeparator('.');
    const double x =
        df < 3 || chisq::DensityIsFinite(df, df) ? df : chisq::DensityOverflowBound(df);
    char chi[32];
    std::snprintf(chi, sizeof chi, "%.17g", x);
    const std::string df_text = std::to_string(df);
    const std::vector<rt::ExtendedBits> arguments =
        bench::RecordExpArguments([&] { command::Calculate(chi, df_text); });
    return cases.emplace(df, FloorCase{chi, df_text, bench::ExponentialFloor(df, arguments)})
        .first->second;
}

// Thread CPU time: the other processes on the machine then add nothing but
// what their turns do to the caches.
double CpuSeconds() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Calculations, then each floor, in batches of this many, so that both see the
// same state of the machine and reading the clock costs little beside them.
constexpr int kBatch = 8;

// The time shown is the calculation's (CPU time), the CPU column that of a
// whole batch of everything. "floor" is the floor's time and "x_floor" the
// calculation's time over it.
void BM_CalculationOverFloor(benchmark::State& state, std::int32_t df) {
    const FloorCase& input = CaseFor(df);
    double calculation = 0, floor = 0;
    std::int64_t runs = 0;
    for (auto _ : state) {
        const double start = CpuSeconds();
        for (int i = 0; i < kBatch; ++i) {
            benchmark::DoNotOptimize(command::Calculate(input.chi, input.df));
        }
        const double calculated = CpuSeconds();
        for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(input.floor.Run());
        const double end = CpuSeconds();
        calculation += calculated - start;
        floor += end - calculated;
        runs += kBatch;
        state.SetIterationTime((calculated - start) / kBatch);
    }
    state.SetLabel("x " + input.chi);
    state.counters["terms"] = static_cast<double>(input.floor.Terms());
    state.counters["floor"] = floor / static_cast<double>(runs) * 1e9;
    state.counters["x_floor"] = calculation / floor;
}

}  // namespace

int main(int argc, char** argv) {
    for (std::int32_t df = 1; df <= 300; ++df) {
        benchmark::RegisterBenchmark(("BM_CalculationOverFloor/" + std::to_string(df)).c_str(),
                                     BM_CalculationOverFloor, df)
            ->UseManualTime()
            ->MinTime(0.05);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
