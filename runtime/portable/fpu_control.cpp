// Processors other than x86 have nothing to set: their double arithmetic
// keeps IEEE's defaults, and the extended format is integer arithmetic.
#include "runtime/fpu_control.h"

namespace rt {

void SetFloatingPointDefaults() {}
bool FloatingPointDefaultsInForce() { return true; }

}  // namespace rt
