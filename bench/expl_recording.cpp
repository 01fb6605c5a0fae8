#include "bench/expl_recording.h"

namespace {

std::vector<long double>* recording = nullptr;

}  // namespace

extern "C" {

// Used from the assembly below only: "used" keeps them through link-time
// optimisation. Whether a recording is open, as one byte the wrapper tests.
[[gnu::used]] bool chisq_bench_expl_recording_flag = false;

[[gnu::used]] void chisq_bench_record_expl(const long double* argument) {
    recording->push_back(*argument);
}

}  // extern "C"

// The linker sends every reference to expl here and names the C library's
// own function __real_expl. Written in assembly so that the call that does
// not record costs a test and two jumps, leaving its argument where the
// caller put it on the stack; a C++ wrapper would copy the argument and
// save registers on every call, lengthening the chains of both the
// calculation and the floor.
asm(R"(
    .text
    .globl __wrap_expl
    .type __wrap_expl, @function
__wrap_expl:
    cmpb $0, chisq_bench_expl_recording_flag(%rip)
    jne 1f
    jmp __real_expl@PLT
1:
    subq $8, %rsp
    leaq 16(%rsp), %rdi
    call chisq_bench_record_expl@PLT
    addq $8, %rsp
    jmp __real_expl@PLT
    .size __wrap_expl, .-__wrap_expl
)");

namespace bench {

std::vector<long double> RecordExplArguments(const std::function<void()>& work) {
    std::vector<long double> arguments;
    recording = &arguments;
    chisq_bench_expl_recording_flag = true;
    try {
        work();
    } catch (...) {
        chisq_bench_expl_recording_flag = false;
        throw;
    }
    chisq_bench_expl_recording_flag = false;
    return arguments;
}

}  // namespace bench
