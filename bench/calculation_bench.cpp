// Cost of one calculation on ordinary inputs, beside the cost of the bare
// exponentials it cannot avoid (six per term: two in the transform, three in
// the weight, one in the density).
#include <benchmark/benchmark.h>
#include <cmath>
#include <string>

#include "app/calculation.h"
#include "chisq/de_integrate.h"
#include "chisq/density.h"
#include "runtime/decimal_separator.h"

namespace {

struct Input {
    const char* chi;
    const char* df;
};

// From the lower tail to the far upper tail.
constexpr Input kInputs[] = {{"3.841459", "1"}, {"10.8276", "1"}, {"2.0", "2"},
                             {"16.2662", "3"},  {"18.307", "10"}, {"124.342", "100"}};
constexpr int kExponentialsPerTerm = 6;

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
        benchmark::DoNotOptimize(app::Calculate(input.chi, input.df));
    }
    state.SetLabel(std::string(input.chi) + " df " + input.df);
    state.counters["terms"] = static_cast<double>(terms);
    state.counters["terms/s"] = benchmark::Counter(static_cast<double>(terms * state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Calculation)->DenseRange(0, std::size(kInputs) - 1);

// The same number of expl calls as the calculation makes.
void BM_BareExponentials(benchmark::State& state) {
    const Input& input = kInputs[state.range(0)];
    const std::int64_t calls = TermsOf(input) * kExponentialsPerTerm;
    long double argument = 0.125L;
    for (auto _ : state) {
        long double sum = 0;
        for (std::int64_t i = 0; i < calls; ++i) {
            benchmark::DoNotOptimize(argument);
            sum += expl(argument);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetLabel(std::string(input.chi) + " df " + input.df);
    state.counters["expl"] = static_cast<double>(calls);
}
BENCHMARK(BM_BareExponentials)->DenseRange(0, std::size(kInputs) - 1);

}  // namespace

BENCHMARK_MAIN();
