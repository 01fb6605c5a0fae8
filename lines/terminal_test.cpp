// The POSIX terminal test; node has its own (wasm/lines/terminal_test.cpp).
#include <unistd.h>

#include "lines/platform_streams.h"

namespace lines {

bool IsTerminal(int fd) { return isatty(fd) == 1; }

}  // namespace lines
