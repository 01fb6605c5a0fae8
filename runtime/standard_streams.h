// Descriptors 0, 1 and 2 that are closed when the program starts. The next
// file the process opens would take such a number, and whatever is later
// written to "standard output" or "standard error" would land in that file:
// in a window program, in the X server's protocol stream.
#pragma once

namespace rt {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed:
// standard input and standard output read-only, standard error write-only.
// Writing to standard output then still fails as it would on a closed
// descriptor; a warning written to standard error goes nowhere. Descriptors
// that are open stay as they are. Uses system calls only, so it may run
// before any library has initialised.
void OpenClosedStandardStreams() noexcept;

}  // namespace rt
