#include "bench/exp_recording.h"

#include "runtime/extended_exp.h"

namespace {

std::vector<rt::ExtendedBits>* recording = nullptr;

// Out of line, so that the wrapper saves no registers when it does not
// record.
[[gnu::noinline]] void Record(rt::ExtendedBits y) { recording->push_back(y); }

}  // namespace

// The names the linker gives rt::ExpExtended under
// -Wl,--wrap=_ZN2rt11ExpExtendedENS_12ExtendedBitsE: every reference to it
// comes here, and the function itself is reached as __real_<symbol>.
rt::ExtendedResult RealExpExtended(rt::ExtendedBits y) asm(
    "__real__ZN2rt11ExpExtendedENS_12ExtendedBitsE");
rt::ExtendedResult WrappedExpExtended(rt::ExtendedBits y) asm(
    "__wrap__ZN2rt11ExpExtendedENS_12ExtendedBitsE");

// The argument arrives in registers and the result is written by the
// function itself where the caller wants it, so the call that does not
// record adds a test and register moves outside the chain from argument to
// result: a chain of calls takes as long through it as without it.
rt::ExtendedResult WrappedExpExtended(rt::ExtendedBits y) {
    if (recording != nullptr) [[unlikely]]
        Record(y);
    return RealExpExtended(y);
}

namespace bench {

std::vector<rt::ExtendedBits> RecordExpArguments(const std::function<void()>& work) {
    std::vector<rt::ExtendedBits> arguments;
    recording = &arguments;
    try {
        work();
    } catch (...) {
        recording = nullptr;
        throw;
    }
    recording = nullptr;
    return arguments;
}

}  // namespace bench
