// The double-exponential substitution x = a + (b - a)(1 + u)/2 with
// u = tanh((pi/2) sinh t), and its weight, as plain functions of one double.
// Each rounds its result to double; intermediates are extended.
//
// The transform and the weight at t both start from e^t and its reciprocal,
// each rounded to double. The integrator works them out once per abscissa
// (ExpAndReciprocal) and hands them to both; the functions of t alone do the
// same in one call, so either way every value is the same to the last bit.
#pragma once

namespace chisq {

// (e - 1)/(e + 1) with e = e^(2y) stored as a double: overflows for
// y > 354.891356446692, gives -1 once e underflows.
double Tanh(double y);
double Sinh(double y);
double Cosh(double y);

// e^t and 1/e^t, each stored as a double. e^t overflows for t above about
// 709.78; 1/e^t divides by zero once e^t underflows to 0.
struct ExpPair {
    double e;
    double r;
};
ExpPair ExpAndReciprocal(double t);

// tanh((pi/2) sinh t); overflows for t above 6.113381077355578.
double DETransform(double t);
double DETransform(const ExpPair& at_t);

// cosh t / cosh^2((pi/2) sinh t), without the factor pi/2.
double DEWeight(double t);
double DEWeight(const ExpPair& at_t);

}  // namespace chisq
