// The arguments of the rt::ExpExtended calls a piece of work makes. The
// benchmark is linked with --wrap for ExpExtended's symbol, so every call to
// it from another object file, rt::Exp's in the calculation and the floor's
// alike, passes through one wrapper that records while a recording is open
// and otherwise goes straight on to the function itself.
#pragma once

#include <functional>
#include <vector>

#include "runtime/extended_bits.h"

namespace bench {

// Runs `work` and returns the argument of each ExpExtended call it made, in
// order.
std::vector<rt::ExtendedBits> RecordExpArguments(const std::function<void()>& work);

}  // namespace bench
