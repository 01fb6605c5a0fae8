// Decimal digits to the extended format: a short decimal as typed, the
// longest that the exact comparison works on in full, and 16 million pasted
// digits that must be read to the end.
#include <benchmark/benchmark.h>
#include <cstdint>
#include <random>
#include <string>

#include "runtime/decimal_to_extended.h"

namespace {

void Convert(benchmark::State& state, const std::string& digits, std::int64_t exponent) {
    for (auto _ : state) {
        const rt::ExtendedResult result = rt::DecimalToExtended(digits, exponent);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * digits.size()));
}

std::string RandomDigits(std::size_t count) {
    std::mt19937 random(12345);
    std::string digits(count, '0');
    for (char& c : digits) c = static_cast<char>('0' + random() % 10);
    return digits;
}

constexpr std::size_t kPastedDigits = std::size_t{16} << 20;
constexpr auto kPastedExponent = static_cast<std::int64_t>(kPastedDigits);

void BM_Typed(benchmark::State& state) { Convert(state, "384", -2); }

// 11515 digits decide; at the smallest normals the powers of five are the
// largest too.
void BM_DecidingDigitsAtTheSmallestNormals(benchmark::State& state) {
    Convert(state, RandomDigits(11515), -4931 - 11515);
}

void BM_PastedRandomDigits(benchmark::State& state) {
    Convert(state, RandomDigits(kPastedDigits), -kPastedExponent);
}

// A one after millions of zeros: every digit is read.
void BM_PastedZerosEndingInOne(benchmark::State& state) {
    std::string digits(kPastedDigits, '0');
    digits.front() = '1';
    digits.back() = '1';
    Convert(state, digits, -kPastedExponent);
}

BENCHMARK(BM_Typed);
BENCHMARK(BM_DecidingDigitsAtTheSmallestNormals)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PastedRandomDigits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PastedZerosEndingInOne)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
