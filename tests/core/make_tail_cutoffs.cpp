// Writes chisq/tail_cutoffs_table.cpp: the tail cutoff c(DF) for every DF
// a calculation reaches, decided in MPFR (tail_cutoff_mpfr.h).
//
//     make_tail_cutoffs > chisq/tail_cutoffs_table.cpp
#include <cstdio>

#include "tests/core/tail_cutoff_mpfr.h"

int main() {
    std::printf(
        "// Written by tests/core/make_tail_cutoffs.cpp; the test\n"
        "// TailCutoffs.TableIsTheExactBisection checks it.\n"
        "#include <iterator>\n\n"
        "#include \"chisq/upper_tail.h\"\n\n"
        "namespace chisq {\n\n"
        "// c(DF) for DF 1, 2, ...\n"
        "extern const double kTailCutoffs[] = {\n");
    for (std::int32_t df = 1; df <= chisq::kLastTabulatedCutoff; ++df) {
        std::printf("    %a,\n", test::TailCutoff(df));
    }
    std::printf(
        "};\n"
        "static_assert(std::size(kTailCutoffs) == kLastTabulatedCutoff);\n\n"
        "}  // namespace chisq\n");
}
