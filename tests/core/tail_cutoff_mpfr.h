// The tail cutoff c(k) of chisq/upper_tail.h, decided without any C
// library's logarithm: a bisection over doubles whose every comparison of
// the Chernoff bound with kTailBound is worked out in MPFR at 256 bits, far
// beyond what could tip it. The generator of chisq/tail_cutoffs_table.cpp
// and the test that checks the table both use it.
#pragma once

#include <cstdint>
// clang-format off: stdint.h first, for MPFR's functions of intmax_t
#include <mpfr.h>
// clang-format on

#include "chisq/upper_tail.h"

namespace test {

// Whether the Chernoff bound (x/k)^(k/2) e^((k - x)/2) lies above `bound`,
// that is (k/2) (ln(x/k) + 1 - x/k) > ln(bound), for k, x, bound > 0.
inline bool ChernoffBoundAbove(double k, double x, double bound) {
    mpfr_t ratio, lhs, rhs;
    mpfr_inits2(256, ratio, lhs, rhs, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_d(ratio, x, MPFR_RNDN);
    mpfr_div_d(ratio, ratio, k, MPFR_RNDN);
    mpfr_log(lhs, ratio, MPFR_RNDN);
    mpfr_add_ui(lhs, lhs, 1, MPFR_RNDN);
    mpfr_sub(lhs, lhs, ratio, MPFR_RNDN);
    mpfr_mul_d(lhs, lhs, 0.5 * k, MPFR_RNDN);
    mpfr_set_d(rhs, bound, MPFR_RNDN);
    mpfr_log(rhs, rhs, MPFR_RNDN);
    const bool above = mpfr_greater_p(lhs, rhs) != 0;
    mpfr_clears(ratio, lhs, rhs, static_cast<mpfr_ptr>(nullptr));
    return above;
}

// The least x, to within a relative 1e-12, at which the bound for `df`
// degrees of freedom reaches kTailBound: the upper end of a bisection
// from [k, 2k + 200], where the bound falls from 1 to below kTailBound.
inline double TailCutoff(std::int32_t df) {
    const double k = df;
    double low = k;
    double high = 2.0 * k + 200;
    while (high - low > 1e-12 * high) {
        const double mid = 0.5 * (low + high);
        (ChernoffBoundAbove(k, mid, chisq::kTailBound) ? low : high) = mid;
    }
    return high;
}

}  // namespace test
