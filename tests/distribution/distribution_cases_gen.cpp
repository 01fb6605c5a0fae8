// Writes distribution_cases.h: chi-square tails at points of every kind with
// their correctly rounded values from the MPFR reference, and quantiles with
// the values this build gives, which every other build must give alike.
//
//     build/tests/distribution/distribution_cases_gen > tests/distribution/distribution_cases.h
#include <cstdio>

#include "distribution/chi_square_distribution.h"
#include "tests/distribution/tail_points.h"
#include "tests/distribution/tail_reference.h"

namespace {

constexpr int kTailsPerKind = 40;
constexpr int kQuantilesPerKind = 12;

double Rounded(double nu, double x, bool upper) {
    test::Mp exact(64);
    test::ReferenceTail(exact, nu, x, upper);
    return mpfr_get_d(exact, MPFR_RNDN);
}

}  // namespace

int main() {
    std::printf(
        "// Written by distribution_cases_gen.cpp; do not edit.\n"
        "#pragma once\n\n"
        "namespace test {\n\n"
        "struct TailCase {\n    double x;\n    double nu;\n    double upper;\n    double lower;\n"
        "};\n\n"
        "struct QuantileCase {\n    double probability;\n    double nu;\n    double upper;\n"
        "    double lower;\n};\n\n"
        "inline constexpr TailCase kTailCases[] = {\n");
    test::TailPoints points(31031);
    for (int kind = 0; kind < test::kPointKinds; ++kind) {
        for (int i = 0; i < kTailsPerKind; ++i) {
            const test::TailPoint p = points.Next(static_cast<test::PointKind>(kind));
            std::printf("    {%a, %a, %a, %a},\n", p.x, p.nu, Rounded(p.nu, p.x, true),
                        Rounded(p.nu, p.x, false));
        }
    }
    std::printf("};\n\ninline constexpr QuantileCase kQuantileCases[] = {\n");
    for (int kind = 0; kind < test::kPointKinds; ++kind) {
        for (int i = 0; i < kQuantilesPerKind; ++i) {
            const test::TailPoint p = points.Next(static_cast<test::PointKind>(kind));
            const double probability = dist::UpperTail(p.x, p.nu);
            if (!(probability >= 5e-324 && probability < 1)) continue;
            std::printf("    {%a, %a, %a, %a},\n", probability, p.nu,
                        dist::UpperQuantile(probability, p.nu),
                        dist::LowerQuantile(probability, p.nu));
        }
    }
    std::printf("};\n\n}  // namespace test\n");
}
