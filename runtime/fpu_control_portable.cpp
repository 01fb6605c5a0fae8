// The floating-point settings on processors other than x86 (aarch64,
// WebAssembly): there the C library's default environment already is round
// to nearest, gradual underflow and every fault masked, so the defaults are
// that environment.
#include <cfenv>

#include "runtime/fpu_control.h"

namespace rt {

void SetFloatingPointDefaults() { std::fesetenv(FE_DFL_ENV); }

bool FloatingPointDefaultsInForce() { return std::fegetround() == FE_TONEAREST; }

}  // namespace rt
