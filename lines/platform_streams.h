// What chisq-lines asks of the system's streams, kept apart because Windows
// answers it differently: this folder's version is the POSIX one, and
// windows/lines/ has the Win32 one.
#pragma once

#include <string>
#include <vector>

namespace lines {

// The program's arguments, argv[0] first, as the UTF-8 the tool reads and
// writes: on POSIX argv as given; on Windows the UTF-16 command line,
// converted, since argv there is in the ANSI code page and loses characters.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Makes standard input, output and error pass bytes unchanged (no line-end
// translation, no end-of-file character). Called before the first use.
void PrepareStandardStreams();

// Whether the descriptor is a terminal (a console on Windows).
bool IsTerminal(int fd);

// Opens a named input (a UTF-8 name) for reading, not inherited by child
// processes: the descriptor, or -1 with errno set; EISDIR for a folder where
// the system refuses to open one.
int OpenInputFile(const std::string& name);

// The errno of the standard-output write that just failed; EPIPE when the
// reader has gone away.
int WriteErrorNumber();

}  // namespace lines
