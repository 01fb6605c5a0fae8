// Writing to the process's standard output and ending the program, for the
// one message a calculation can print before it ends the program.
#pragma once

#include <string_view>

namespace rt {

// Writes `bytes` exactly as given, then CR LF, to standard output. Raises
// EInOutError with code 105 when standard output is not open for writing or
// the write fails; nothing is written then.
void WriteLineToStandardOutput(std::string_view bytes);

// Ends the program at once with exit code 0: runs the handler installed by
// the program (which closes its windows), flushes the C streams and exits.
[[noreturn]] void Halt();
void SetHaltHandler(void (*handler)());

}  // namespace rt
