#include "bench/expl_recording.h"

namespace {

std::vector<long double>* recording = nullptr;

}  // namespace

// The linker sends every reference to expl here and names the C library's
// own function __real_expl.
extern "C" long double __real_expl(long double x);

extern "C" long double __wrap_expl(long double x) {
    if (recording != nullptr) [[unlikely]] {
        recording->push_back(x);
    }
    return __real_expl(x);
}

namespace bench {

std::vector<long double> RecordExplArguments(const std::function<void()>& work) {
    std::vector<long double> arguments;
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
