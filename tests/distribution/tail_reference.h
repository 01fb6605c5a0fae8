// The reference for the chi-square tails, in MPFR: the power series below
// z = a + 1 and Legendre's continued fraction above, each free of
// cancellation for the tail it gives, the other tail as 1 minus it at a
// precision raised by the bits 1 - t can lose (t >= 1 - a/5 for small a).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
// clang-format off: stdint.h first, for MPFR's functions of intmax_t
#include <mpfr.h>
// clang-format on

namespace test {

// An MPFR number freed with its scope.
class Mp {
public:
    explicit Mp(long precision) { mpfr_init2(v_, precision); }
    Mp(long precision, double value) : Mp(precision) { mpfr_set_d(v_, value, MPFR_RNDN); }
    ~Mp() { mpfr_clear(v_); }
    Mp(const Mp&) = delete;
    Mp& operator=(const Mp&) = delete;
    mpfr_ptr get() { return v_; }
    operator mpfr_ptr() { return v_; }  // NOLINT: for MPFR's calls

private:
    mpfr_t v_;
};

// The working precision for shape a: 320 bits, and the bits of 1/a more
// below a = 1, which the complement 1 - t can cancel.
inline long ReferencePrecision(double a) {
    return 320 + (a < 1 ? static_cast<long>(-std::log2(a)) + 8 : 0);
}

// ln(z^a e^-z / Gamma(a + shift)) into out.
inline void LogPrefactor(mpfr_ptr out, mpfr_ptr a, mpfr_ptr z, int shift, long precision) {
    Mp t(precision);
    mpfr_log(out, z, MPFR_RNDN);
    mpfr_mul(out, out, a, MPFR_RNDN);
    mpfr_sub(out, out, z, MPFR_RNDN);
    mpfr_add_si(t, a, shift, MPFR_RNDN);
    mpfr_lngamma(t, t, MPFR_RNDN);
    mpfr_sub(out, out, t, MPFR_RNDN);
}

// e^log; far below any double's range plain 0, which mpfr_exp takes very
// long to find for huge arguments.
inline void ExpOrZero(mpfr_ptr out, mpfr_ptr log) {
    if (mpfr_cmp_si(log, -1000000) < 0) {
        mpfr_set_zero(out, 1);
    } else {
        mpfr_exp(out, log, MPFR_RNDN);
    }
}

// Q(a, z) when upper, else P(a, z), for a = nu/2 > 0, z = x/2 > 0 finite.
inline void ReferenceTail(mpfr_ptr out, double nu, double x, bool upper) {
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    const double a_value = nu / 2;
    const long precision = ReferencePrecision(a_value);
    Mp a(precision, nu);
    Mp z(precision, x);
    mpfr_div_2ui(a, a, 1, MPFR_RNDN);
    mpfr_div_2ui(z, z, 1, MPFR_RNDN);
    Mp a_plus_1(precision);
    mpfr_add_ui(a_plus_1, a, 1, MPFR_RNDN);
    Mp log_factor(precision);
    Mp result(precision);
    bool lower_computed = false;
    if (mpfr_less_p(z, a_plus_1)) {
        // P = z^a e^-z / Gamma(a + 1) * sum z^n / ((a + 1) ... (a + n)).
        Mp sum(precision, 1.0);
        Mp term(precision, 1.0);
        Mp denominator(precision);
        mpfr_set(denominator, a, MPFR_RNDN);
        for (;;) {
            mpfr_add_ui(denominator, denominator, 1, MPFR_RNDN);
            mpfr_mul(term, term, z, MPFR_RNDN);
            mpfr_div(term, term, denominator, MPFR_RNDN);
            mpfr_add(sum, sum, term, MPFR_RNDN);
            if (mpfr_get_exp(term) < mpfr_get_exp(sum) - precision - 8) break;
        }
        LogPrefactor(log_factor, a, z, 1, precision);
        ExpOrZero(result, log_factor);
        mpfr_mul(result, result, sum, MPFR_RNDN);
        lower_computed = true;
    } else {
        // Q = z^a e^-z / Gamma(a) * the fraction, by the modified Lentz method.
        Mp tiny(precision);
        mpfr_set_ui_2exp(tiny, 1, -100000, MPFR_RNDN);
        Mp b(precision), c(precision), d(precision), h(precision), an(precision), t(precision);
        mpfr_add_ui(b, z, 1, MPFR_RNDN);
        mpfr_sub(b, b, a, MPFR_RNDN);
        mpfr_ui_div(c, 1, tiny, MPFR_RNDN);
        mpfr_ui_div(d, 1, b, MPFR_RNDN);
        mpfr_set(h, d, MPFR_RNDN);
        for (long i = 1;; ++i) {
            mpfr_sub_si(an, a, i, MPFR_RNDN);   // a - i
            mpfr_mul_si(an, an, i, MPFR_RNDN);  // -i (i - a)
            mpfr_add_ui(b, b, 2, MPFR_RNDN);
            mpfr_mul(d, d, an, MPFR_RNDN);
            mpfr_add(d, d, b, MPFR_RNDN);
            if (mpfr_zero_p(d)) mpfr_set(d, tiny, MPFR_RNDN);
            mpfr_div(t, an, c, MPFR_RNDN);
            mpfr_add(c, b, t, MPFR_RNDN);
            if (mpfr_zero_p(c)) mpfr_set(c, tiny, MPFR_RNDN);
            mpfr_ui_div(d, 1, d, MPFR_RNDN);
            mpfr_mul(t, d, c, MPFR_RNDN);
            mpfr_mul(h, h, t, MPFR_RNDN);
            mpfr_sub_ui(t, t, 1, MPFR_RNDN);
            // Within a few units of 1: rounding noise, once converged.
            if (mpfr_zero_p(t) || mpfr_get_exp(t) < -precision + 4) break;
        }
        LogPrefactor(log_factor, a, z, 0, precision);
        ExpOrZero(result, log_factor);
        mpfr_mul(result, result, h, MPFR_RNDN);
    }
    if (lower_computed == upper) mpfr_ui_sub(result, 1, result, MPFR_RNDN);
    mpfr_set_prec(out, precision);
    mpfr_set(out, result, MPFR_RNDN);
}

// |got - exact| in units of the last place of the double nearest to exact
// (of the smallest subnormal below the normal range).
inline double UlpError(double got, mpfr_ptr exact) {
    Mp difference(mpfr_get_prec(exact) + 64, got);
    mpfr_sub(difference, difference, exact, MPFR_RNDN);
    if (mpfr_zero_p(difference)) return 0;
    long exponent = mpfr_zero_p(exact) ? -1074 : mpfr_get_exp(exact) - 1 - 52;
    exponent = std::max(exponent, -1074L);
    mpfr_mul_2si(difference, difference, -exponent, MPFR_RNDN);
    return std::fabs(mpfr_get_d(difference, MPFR_RNDN));
}

}  // namespace test
