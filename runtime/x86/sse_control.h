// The SSE unit's settings on x86: round to nearest, gradual underflow, every
// fault masked.
#pragma once

namespace rt::x86 {

void SetSseDefaults();
bool SseDefaultsInForce();

}  // namespace rt::x86
