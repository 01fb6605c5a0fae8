// Runs this test program again as a child process in one of its child modes
// (child_modes.h), with standard output set up as a case asks.
#pragma once

#include <string>
#include <string_view>

namespace wintest {

enum class ChildOutput {
    kPipe,            // standard output and error into pipes the parent reads
    kNoHandles,       // no standard handles and no console, as a window program
    kReadOnlyNul,     // standard output the NUL device, opened read-only
    kPipeAndConsole,  // as kPipe, and a console of its own without a window
};

struct ChildResult {
    unsigned long exit_code = 0xFFFFFFFF;
    std::string output;  // what the child wrote to standard output (kPipe)
};

ChildResult RunChild(std::string_view mode, ChildOutput output);

}  // namespace wintest
