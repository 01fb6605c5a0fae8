// The first calculation of a run beside the same calculation later:
//   chisq-bench-first-call CHI DF [WARM_CHI WARM_DF]
// The first one pays for what is kept between calculations (the
// normalising constant of its DF) and for the process's cold start: code
// and tables read for the first time, the C++ run-time's first exception.
// With WARM_CHI and WARM_DF that calculation runs first, so that the one
// timed pays for its own DF's values alone.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "command/calculation.h"
#include "runtime/decimal_separator.h"
#include "runtime/fpu_control.h"

namespace {

double MicrosecondsOf(const char* chi, const char* df) {
    const auto start = std::chrono::steady_clock::now();
    command::Calculate(chi, df);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: %s CHI DF [WARM_CHI WARM_DF]\n", argv[0]);
        return 2;
    }
    rt::SetFloatingPointDefaults();
    rt::SetDecimalSeparator('.');
    if (argc == 5) MicrosecondsOf(argv[3], argv[4]);
    const double first = MicrosecondsOf(argv[1], argv[2]);
    std::vector<double> later;
    for (int i = 0; i < 2001; ++i) later.push_back(MicrosecondsOf(argv[1], argv[2]));
    std::nth_element(later.begin(), later.begin() + 1000, later.end());
    const double median = later[1000];
    std::printf("x %s, DF %s%s: first %.1f us, later %.1f us (median), first/later %.2f\n", argv[1],
                argv[2], argc == 5 ? " after another calculation" : "", first, median,
                first / median);
    return 0;
}
