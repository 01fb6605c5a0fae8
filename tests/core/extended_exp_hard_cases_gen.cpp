// Writes tests/core/extended_exp_hard_cases.h: arguments whose e^y lies
// nearest to a midpoint between two extended numbers, with the correctly
// rounded result. Two sources: random arguments from each range of
// tests/core/extended_exp_arguments.h, of which the nearest are kept; and
// arguments next to the logarithm of a midpoint near 1, e^y near
// 1 + (2i+1) 2^-64 or 1 - (2i+1) 2^-65, which come far nearer than random
// ones can.
//
//     extended_exp_hard_cases_gen [SAMPLES_PER_RANGE] > tests/core/extended_exp_hard_cases.h
//     clang-format -i tests/core/extended_exp_hard_cases.h
#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "tests/core/extended_exp_arguments.h"
#include "tests/core/extended_mpfr.h"

namespace test {
namespace {

constexpr std::size_t kKeptPerRange = 30;
constexpr int kTriedNearOne = 200;       // per size of the odd number and side of 1
constexpr std::size_t kKeptNearOne = 2;  // of those

struct Candidate {
    rt::ExtendedBits argument;
    double log2_distance;  // log2 of the distance from the nearest midpoint, in units of the last
                           // place
};

// log2 of the distance of e^y from the nearest midpoint of the extended
// grid around it (normal or denormal), in units of that grid; +inf where
// e^y overflows.
double Log2MidpointDistance(rt::ExtendedBits y) {
    UseWideExponentRange();
    mpfr_t x;
    mpfr_t value;
    mpfr_init2(x, 64);
    mpfr_init2(value, 256);
    SetExtended(x, y);
    mpfr_exp(value, x, MPFR_RNDN);
    double result = 1.0 / 0.0;
    const long exponent = mpfr_get_exp(value) - 1;  // value in [2^exponent, 2^(exponent+1))
    if (exponent < 16384) {
        const long ulp = exponent + rt::kExtendedBias >= 1 ? exponent - 63 : -16445;
        mpfr_mul_2si(value, value, -ulp, MPFR_RNDN);  // in units of the last place
        mpfr_frac(value, value, MPFR_RNDN);
        mpfr_sub_d(value, value, 0.5, MPFR_RNDN);
        mpfr_abs(value, value, MPFR_RNDN);
        long distance_exponent = 0;
        const double mantissa = mpfr_get_d_2exp(&distance_exponent, value, MPFR_RNDN);
        result = mpfr_zero_p(value) ? -1e9
                                    : std::log2(mantissa) + static_cast<double>(distance_exponent);
    }
    mpfr_clear(x);
    mpfr_clear(value);
    return result;
}

void KeepNearest(std::vector<Candidate>& kept, std::size_t count, Candidate candidate) {
    for (const Candidate& old : kept) {
        if (old.argument == candidate.argument) return;
    }
    kept.push_back(candidate);
    std::sort(kept.begin(), kept.end(), [](const Candidate& a, const Candidate& b) {
        return a.log2_distance < b.log2_distance;
    });
    if (kept.size() > count) kept.pop_back();
}

// y = ln m rounded to the extended format, for the midpoint
// m = 1 + odd 2^-64 or m = 1 - odd 2^-65.
rt::ExtendedBits LogOfMidpointNearOne(std::uint64_t odd, bool above) {
    UseWideExponentRange();
    mpfr_t m;
    mpfr_t y;
    mpfr_init2(m, 256);
    mpfr_init2(y, 64);
    mpfr_set_uj_2exp(m, odd, above ? -64 : -65, MPFR_RNDN);
    if (above) {
        mpfr_add_ui(m, m, 1, MPFR_RNDN);
    } else {
        mpfr_ui_sub(m, 1, m, MPFR_RNDN);
    }
    mpfr_log(y, m, MPFR_RNDN);
    const rt::ExtendedBits bits = GetExtended(y);
    mpfr_clear(m);
    mpfr_clear(y);
    return bits;
}

void Print(const Candidate& candidate) {
    const rt::ExtendedResult result = ReferenceExp(candidate.argument);
    std::printf("    {{0x%016" PRIX64 ", 0x%04X}, {0x%016" PRIX64 ", 0x%04X}, %d},  // 2^%.1f\n",
                candidate.argument.significand, candidate.argument.sign_exponent,
                result.value.significand, result.value.sign_exponent,
                result.fault == rt::Fault::kOverflow ? 1 : 0, candidate.log2_distance);
}

int Main(long samples) {
    std::mt19937_64 random(20240611);
    std::vector<Candidate> kept;
    for (const ArgumentRange range : kArgumentRanges) {
        std::vector<Candidate> nearest;
        for (long i = 0; i < samples; ++i) {
            const rt::ExtendedBits y = RandomArgument(random, range);
            KeepNearest(nearest, kKeptPerRange, {y, Log2MidpointDistance(y)});
        }
        std::fprintf(stderr, "%s: nearest 2^%.1f\n", RangeName(range),
                     nearest.front().log2_distance);
        kept.insert(kept.end(), nearest.begin(), nearest.end());
    }
    // Odd numbers of 1 to 45 bits: y from 2^-65 to about 2^-19.
    std::vector<Candidate> near_one;
    for (int bits = 1; bits <= 45; ++bits) {
        for (const bool above : {true, false}) {
            std::vector<Candidate> nearest;
            for (int i = 0; i < kTriedNearOne; ++i) {
                const std::uint64_t odd =
                    (random() >> (64 - bits)) | (std::uint64_t{1} << (bits - 1)) | 1;
                const rt::ExtendedBits y = LogOfMidpointNearOne(odd, above);
                KeepNearest(nearest, kKeptNearOne, {y, Log2MidpointDistance(y)});
            }
            near_one.insert(near_one.end(), nearest.begin(), nearest.end());
        }
    }
    std::fprintf(stderr, "near one: %zu\n", near_one.size());
    kept.insert(kept.end(), near_one.begin(), near_one.end());

    std::printf(
        "// Generated by tests/core/extended_exp_hard_cases_gen.cpp; do not edit.\n"
        "//\n"
        "// Arguments whose e^y lies nearest to a midpoint between two extended\n"
        "// numbers: the nearest %zu of %ld random ones from each range, and %zu\n"
        "// next to logarithms of midpoints near 1; each with its correctly rounded\n"
        "// result, whether that overflows, and the distance from the midpoint in\n"
        "// units of the last place.\n"
        "#pragma once\n\n"
        "#include \"runtime/extended_bits.h\"\n\n"
        "namespace test {\n\n"
        "struct ExpHardCase {\n"
        "    rt::ExtendedBits argument;\n"
        "    rt::ExtendedBits result;\n"
        "    bool overflows;\n"
        "};\n\n"
        "inline constexpr ExpHardCase kExpHardCases[] = {\n",
        kKeptPerRange, samples, near_one.size());
    for (const Candidate& candidate : kept) Print(candidate);
    std::printf("};\n\n}  // namespace test\n");
    return 0;
}

}  // namespace
}  // namespace test

int main(int argc, char** argv) { return test::Main(argc > 1 ? std::atol(argv[1]) : 3000000); }
