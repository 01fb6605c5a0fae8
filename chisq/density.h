// The chi-square density with DF degrees of freedom,
//   f(x) = x^(DF/2 - 1) * e^(-x/2) / (2^(DF/2) * Gamma(DF/2)),
// evaluated the way the integrator calls it: the constant factor is worked
// out once per calculation by SetNormConst, then ChiDensity evaluates one of
// three formula shapes chosen by DF. Arithmetic faults raise the exceptions
// of runtime/exceptions.h at the operation that causes them.
#pragma once

#include <cstdint>

namespace chisq {

// Degrees of freedom of the current calculation; set before SetNormConst.
extern std::int32_t DF;
// 1 / (2^(DF/2) * Gamma(DF/2)) as SetNormConst computes it.
extern double NormConst;

// The value used for Gamma(1/2): the double nearest 1.7724538509 (ten
// decimals), slightly off the true sqrt(pi); odd DF carry its difference.
inline constexpr double kSqrtPi = 1.7724538509;

// Sets NormConst from DF. DF from 344 up overflows (the Gamma product for
// DF < 2048, the power of sqrt(2) from 2048 on); NormConst then keeps its
// previous value. Each DF's constant is worked out once and then kept.
void SetNormConst();

// Stores `df` in DF, then sets NormConst from it: what every calculation
// does first. When the constant overflows, DF already holds `df` and
// NormConst keeps its previous value.
void SetDegreesOfFreedom(std::int32_t df);

// Gamma(n/2) for n >= 1 as a running product from sqrt(pi) or 1, each step
// rounded to double; 1.0 for even n <= 0 and sqrt(pi)/2 for odd n <= -1.
double GammaHalf(std::int32_t n);

// x^(k/2) for k >= 1 as sqrt(x) or x times x repeatedly, each product rounded
// to double; sqrt(x) for odd k <= -1 and x for even k <= 2.
double PowerHalf(std::int32_t k, double x);

// The density at x for DF and NormConst; 0.0 for every x < 0, where the
// chi-square variable never lies.
double ChiDensity(double x);

}  // namespace chisq
