// The floating-point settings every calculation relies on.
//
// On x86 the SSE unit, which does the double arithmetic, rounds to nearest
// with gradual underflow (no flush-to-zero, no denormals-are-zero) and every
// fault masked; where the x87 unit carries the extended format it also has
// 64-bit precision and round-to-nearest, every fault masked, so that a fault
// yields a value the checked arithmetic turns into an exception rather than a
// signal. Other processors have nothing to set: their double arithmetic is
// IEEE's default, and the extended format is our own integer arithmetic.
#pragma once

namespace rt {

void SetFloatingPointDefaults();
bool FloatingPointDefaultsInForce();

}  // namespace rt
