#include "chisq/de_transform.h"

#include "runtime/extended.h"
#include "runtime/extended_constants.h"

namespace chisq {

using rt::Extended;
using rt::ToDouble;

double Tanh(double y) {
    const double e = ToDouble(rt::Exp(Extended(2.0) * y));
    return ToDouble((Extended(e) - 1.0) / (Extended(e) + 1.0));
}

ExpPair ExpAndReciprocal(double t) {
    const double e = ToDouble(rt::Exp(t));
    const double r = ToDouble(Extended(1.0) / e);
    return {e, r};
}

double Sinh(double y) {
    const ExpPair p = ExpAndReciprocal(y);
    return ToDouble((Extended(p.e) - p.r) * 0.5);
}

double Cosh(double y) {
    const ExpPair p = ExpAndReciprocal(y);
    return ToDouble((Extended(p.e) + p.r) * 0.5);
}

double DETransform(double t) { return DETransform(ExpAndReciprocal(t)); }

double DETransform(const ExpPair& at_t) {
    // (e - r) * pi/4 is (pi/2) * sinh t without a separate rounding of sinh.
    const double y = ToDouble((Extended(at_t.e) - at_t.r) * rt::kQuarterPi);
    return Tanh(y);
}

double DEWeight(double t) { return DEWeight(ExpAndReciprocal(t)); }

// sinh t and cosh t from the same e^t and 1/e^t, which Sinh(t) and Cosh(t)
// would each compute again with the same operations.
double DEWeight(const ExpPair& at_t) {
    const double s = ToDouble((Extended(at_t.e) - at_t.r) * 0.5);
    const double c = Cosh(ToDouble(Extended(s) * rt::kHalfPi));
    const Extended c_squared = Extended(c) * c;
    const double outer = ToDouble((Extended(at_t.e) + at_t.r) * 0.5);
    return ToDouble(Extended(outer) / c_squared);
}

}  // namespace chisq
