// What chisq-lines asks of the system's streams, kept apart because Windows
// answers it differently: this folder's version is the POSIX one, and
// windows/lines/ has the Win32 one.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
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

// Reads up to `size` bytes of the input `fd` into `buffer`, as read()
// does: the count, 0 at the end, -1 with errno set. A Windows console gives
// the characters typed as UTF-8, whatever its code page, and a line that
// starts with Ctrl+Z ends the input there.
long ReadInput(int fd, char* buffer, std::size_t size);

// Writes to standard output or standard error (`stream` is stdout or stderr).
// Files and pipes get the bytes unchanged, through stdio's buffer. A Windows
// console gets the UTF-8 text as characters, so that it shows whatever the
// console's code page; an incomplete character at the end of one write waits
// for the rest from the next. False when the write failed (WriteErrorNumber
// tells why).
bool WriteStandardStream(std::FILE* stream, std::string_view bytes);

// Writes out what the stream still holds: stdio's buffer and a character the
// last write left incomplete (shown as U+FFFD on a console). False when that
// failed.
bool FlushStandardStream(std::FILE* stream);

// Opens a named input (a UTF-8 name) for reading, not inherited by child
// processes: the descriptor, or -1 with errno set; EISDIR for a folder where
// the system refuses to open one.
int OpenInputFile(const std::string& name);

// The errno of the standard-output write that just failed; EPIPE when the
// reader has gone away.
int WriteErrorNumber();

}  // namespace lines
