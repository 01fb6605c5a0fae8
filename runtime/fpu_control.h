// The floating-point settings every calculation relies on: extended
// precision and round-to-nearest on the x87 unit, round-to-nearest with
// gradual underflow (no flush-to-zero, no denormals-are-zero) on SSE, every
// fault masked so that it yields a value the checked arithmetic turns into an
// exception rather than a signal.
#pragma once

namespace rt {

void SetFloatingPointDefaults();
bool FloatingPointDefaultsInForce();

}  // namespace rt
