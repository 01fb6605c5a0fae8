#include "chisq/de_transform.h"

#include "runtime/extended.h"

namespace chisq {

using rt::Extended;
using rt::ToDouble;

double Tanh(double y) {
    const double e = ToDouble(rt::Exp(Extended(2.0L) * y));
    return ToDouble((Extended(e) - 1.0L) / (Extended(e) + 1.0L));
}

double Sinh(double y) {
    const double e = ToDouble(rt::Exp(y));
    const double r = ToDouble(Extended(1.0L) / e);
    return ToDouble((Extended(e) - r) * 0.5L);
}

double Cosh(double y) {
    const double e = ToDouble(rt::Exp(y));
    const double r = ToDouble(Extended(1.0L) / e);
    return ToDouble((Extended(e) + r) * 0.5L);
}

double DETransform(double t) {
    const double e = ToDouble(rt::Exp(t));
    const double r = ToDouble(Extended(1.0L) / e);
    // (e - r) * pi/4 is (pi/2) * sinh t without a separate rounding of sinh.
    const double y = ToDouble((Extended(e) - r) * kQuarterPi);
    return Tanh(y);
}

double DEWeight(double t) {
    const double s = Sinh(t);
    const double c = Cosh(ToDouble(Extended(s) * kHalfPi));
    const Extended c_squared = Extended(c) * c;
    const double outer = Cosh(t);
    return ToDouble(Extended(outer) / c_squared);
}

}  // namespace chisq
