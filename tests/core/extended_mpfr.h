// Extended numbers to and from MPFR, and MPFR's correctly rounded e^y in the
// extended format: the reference of the exponential's tests.
#pragma once

#include <cstdint>
// clang-format off: stdint.h first, for MPFR's functions of intmax_t
#include <mpfr.h>
// clang-format on

#include "runtime/extended_bits.h"

namespace test {

// The whole exponent range MPFR allows, for computing at high precision.
inline void UseWideExponentRange() {
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
}

// `out` = x exactly; its precision must be 64 bits or more.
inline void SetExtended(mpfr_t out, rt::ExtendedBits x) {
    const int biased = x.sign_exponent & rt::kExtendedExponentMask;
    const long exponent = (biased == 0 ? 1 : biased) - rt::kExtendedBias - 63;
    mpfr_set_uj_2exp(out, x.significand, exponent, MPFR_RNDN);
    if ((x.sign_exponent & rt::kExtendedSignBit) != 0) mpfr_neg(out, out, MPFR_RNDN);
}

// x, which must be representable in the extended format (finite, at most
// 64 significant bits, not below the smallest denormal).
inline rt::ExtendedBits GetExtended(const mpfr_t x) {
    if (mpfr_zero_p(x)) return {0, static_cast<std::uint16_t>(mpfr_signbit(x) ? 0x8000 : 0)};
    const std::uint16_t sign = mpfr_signbit(x) ? rt::kExtendedSignBit : 0;
    // MPFR's exponent: |x| = 0.1... * 2^mpfr_exponent.
    long biased = mpfr_get_exp(x) - 1 + rt::kExtendedBias;
    long scale = 64 - mpfr_get_exp(x);
    if (biased <= 0) {
        biased = 0;
        scale = rt::kExtendedBias - 1 + 63;
    }
    const long saved_emin = mpfr_get_emin();
    const long saved_emax = mpfr_get_emax();
    UseWideExponentRange();
    mpfr_t scaled;
    mpfr_init2(scaled, mpfr_get_prec(x));
    mpfr_mul_2si(scaled, x, scale, MPFR_RNDN);
    mpfr_abs(scaled, scaled, MPFR_RNDN);
    const std::uint64_t significand = mpfr_get_uj(scaled, MPFR_RNDN);
    mpfr_clear(scaled);
    mpfr_set_emin(saved_emin);
    mpfr_set_emax(saved_emax);
    return {significand, static_cast<std::uint16_t>(sign | biased)};
}

// e^y rounded to nearest-even in the extended format, with gradual
// underflow; kOverflow where that is infinite.
inline rt::ExtendedResult ReferenceExp(rt::ExtendedBits y) {
    mpfr_set_emin(-16444);  // the smallest denormal, 2^-16445, is 0.5 * 2^-16444
    mpfr_set_emax(16384);   // the largest finite number is below 2^16384
    mpfr_t x;
    mpfr_t result;
    mpfr_init2(x, 64);
    mpfr_init2(result, 64);
    SetExtended(x, y);
    const int ternary = mpfr_exp(result, x, MPFR_RNDN);
    mpfr_subnormalize(result, ternary, MPFR_RNDN);
    rt::ExtendedResult reference;
    if (mpfr_inf_p(result)) {
        reference.fault = rt::Fault::kOverflow;
    } else {
        reference.value = GetExtended(result);
    }
    mpfr_clear(x);
    mpfr_clear(result);
    return reference;
}

}  // namespace test
