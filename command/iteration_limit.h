// How the programs end when the integrator reaches its iteration limit.
#pragma once

#include "chisq/de_integrate.h"

namespace command {

// Writes the limit's message bytes and CR LF to standard output, then ends
// the program with exit code 0 (rt::Halt). Raises EInOutError 105 when
// standard output cannot be used; the program then goes on.
[[noreturn]] void EndAtIterationLimit(const chisq::IterationLimitReached& limit);

}  // namespace command
