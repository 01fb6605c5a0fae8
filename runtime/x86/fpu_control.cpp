// The settings on x86: the SSE unit's always, the x87 unit's where it
// carries the extended format.
#include "runtime/fpu_control.h"

#include "runtime/x86/sse_control.h"
#if CHISQ_EXTENDED_X87
#include "runtime/x87/x87_control.h"
#endif

namespace rt {

void SetFloatingPointDefaults() {
#if CHISQ_EXTENDED_X87
    x87::SetX87Defaults();
#endif
    x86::SetSseDefaults();
}

bool FloatingPointDefaultsInForce() {
#if CHISQ_EXTENDED_X87
    if (!x87::X87DefaultsInForce()) return false;
#endif
    return x86::SseDefaultsInForce();
}

}  // namespace rt
