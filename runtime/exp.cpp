/*
 * Checked e^y on top of the integer-only routine.
 */
#include "runtime/extended.h"
#include "runtime/extended_exp.h"

namespace rt {

Extended Exp(Extended y) {
    const ExtendedResult r = ExpExtended(y.Bits());
    // Comes before r.value is used, which a fault leaves meaningless.
    RaiseIfFault(r.fault);
    return Extended::FromBits(r.value);
}

}  // namespace rt
