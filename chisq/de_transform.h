// The double-exponential substitution x = a + (b - a)(1 + u)/2 with
// u = tanh((pi/2) sinh t), and its weight, as plain functions of one double.
// Each rounds its result to double; intermediates are extended.
#pragma once

namespace chisq {

// pi/2 and pi/4 correctly rounded to a 64-bit significand.
inline constexpr long double kHalfPi = 1.57079632679489661923132169163975144L;
inline constexpr long double kQuarterPi = kHalfPi / 2;  // exact: a power-of-two scaling

// (e - 1)/(e + 1) with e = e^(2y) stored as a double: overflows for
// y > 354.891356446692, gives -1 once e underflows.
double Tanh(double y);
double Sinh(double y);
double Cosh(double y);

// tanh((pi/2) sinh t); overflows for t above 6.113381077355578.
double DETransform(double t);

// cosh t / cosh^2((pi/2) sinh t), without the factor pi/2.
double DEWeight(double t);

}  // namespace chisq
