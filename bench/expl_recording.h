// The arguments of the expl calls a piece of work makes. The benchmark is
// linked with -Wl,--wrap=expl, so every expl call in it, the calculation's
// and the floor's alike, passes through one wrapper that records while a
// recording is open and otherwise goes straight on to the C library.
#pragma once

#include <functional>
#include <vector>

namespace bench {

// Runs `work` and returns the argument of each expl call it made, in order.
std::vector<long double> RecordExplArguments(const std::function<void()>& work);

}  // namespace bench
