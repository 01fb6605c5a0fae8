#include <cmath>

#include "runtime/extended.h"

namespace rt {

Extended Exp(Extended y) {
    const long double r = expl(ExtendedOps::FromBits(y.Bits()));
    if (std::isinf(r)) RaiseOverflow();
    return Extended::FromBits(ExtendedOps::ToBits(r));
}

}  // namespace rt
