// What chisq-lines asks of the system's streams, kept apart because Windows
// answers it differently: this folder's version is the POSIX one, and
// windows/lines/ has the Win32 one.
#pragma once

#include <string>

namespace lines {

// Makes standard input, output and error pass bytes unchanged (no line-end
// translation, no end-of-file character). Called before the first use.
void PrepareStandardStreams();

// Whether the descriptor is a terminal (a console on Windows).
bool IsTerminal(int fd);

// Opens a named input for reading, not inherited by child processes: the
// descriptor, or -1 with errno set.
int OpenInputFile(const std::string& name);

// The errno of the standard-output write that just failed; EPIPE when the
// reader has gone away.
int WriteErrorNumber();

}  // namespace lines
