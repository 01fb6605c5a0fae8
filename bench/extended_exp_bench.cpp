// ExpExtended beside the C library's expl: in a chain where each argument
// waits for the result before it (the way a calculation uses e^y), and in
// independent calls.
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "runtime/extended_exp.h"

namespace {

constexpr std::size_t kArguments = 1024;  // a power of two

// The same arguments for both: uniform in [-700, 700], the range of most of
// a calculation's exponentials.
struct Arguments {
    long double native[kArguments];
    rt::ExtendedBits bits[kArguments];

    Arguments() {
        std::mt19937_64 generator(12345);
        std::uniform_real_distribution<double> uniform(-700.0, 700.0);
        for (std::size_t i = 0; i < kArguments; ++i) {
            native[i] = uniform(generator);
            std::memcpy(&bits[i].significand, &native[i], sizeof bits[i].significand);
            std::memcpy(&bits[i].sign_exponent,
                        reinterpret_cast<const char*>(&native[i]) + sizeof bits[i].significand,
                        sizeof bits[i].sign_exponent);
        }
    }
};

const Arguments& TheArguments() {
    static const Arguments arguments;
    return arguments;
}

std::uint64_t LowBits(long double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The chains pick each argument by an index that depends on the last result
// through a mask the compiler cannot know is zero.
void BM_ExpExtendedChain(benchmark::State& state) {
    const Arguments& arguments = TheArguments();
    std::uint64_t zero = 0;
    benchmark::DoNotOptimize(zero);
    std::size_t i = 0;
    rt::ExtendedResult result;
    for (auto _ : state) {
        result =
            rt::ExpExtended(arguments.bits[(i + (result.value.significand & zero)) % kArguments]);
        ++i;
    }
    benchmark::DoNotOptimize(result);
}
BENCHMARK(BM_ExpExtendedChain);

void BM_ExplChain(benchmark::State& state) {
    const Arguments& arguments = TheArguments();
    std::uint64_t zero = 0;
    benchmark::DoNotOptimize(zero);
    std::size_t i = 0;
    long double result = 0;
    for (auto _ : state) {
        result = expl(arguments.native[(i + (LowBits(result) & zero)) % kArguments]);
        ++i;
    }
    benchmark::DoNotOptimize(result);
}
BENCHMARK(BM_ExplChain);

void BM_ExpExtendedIndependent(benchmark::State& state) {
    const Arguments& arguments = TheArguments();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rt::ExpExtended(arguments.bits[i % kArguments]));
        ++i;
    }
}
BENCHMARK(BM_ExpExtendedIndependent);

void BM_ExplIndependent(benchmark::State& state) {
    const Arguments& arguments = TheArguments();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(expl(arguments.native[i % kArguments]));
        ++i;
    }
}
BENCHMARK(BM_ExplIndependent);

}  // namespace
