// Writing to the process's standard output, for the one message a
// calculation can print before it ends the program (program_end.h).
#pragma once

#include <string_view>

namespace rt {

// Writes `bytes` exactly as given, then CR LF, to standard output. Raises
// EInOutError with code 105 when standard output is not open for writing or
// the write fails; nothing is written then.
void WriteLineToStandardOutput(std::string_view bytes);

}  // namespace rt
