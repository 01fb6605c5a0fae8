// chisq-lines' streams on Windows (lines/platform_streams.h).
#include "lines/platform_streams.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace lines {

// The C library's text mode would write CR LF for every "\n" and end the
// input at a Ctrl-Z; the tool's bytes are the Linux build's.
void PrepareStandardStreams() {
    _setmode(0, _O_BINARY);
    _setmode(1, _O_BINARY);
    _setmode(2, _O_BINARY);
}

// The C library's isatty says only "character device" (and returns 64, not
// 1, for it): the NUL device counts too. A console answers GetConsoleMode.
bool IsTerminal(int fd) {
    const intptr_t handle = _get_osfhandle(fd);
    if (handle == -1) return false;
    DWORD mode = 0;
    return GetConsoleMode(reinterpret_cast<HANDLE>(handle), &mode) != 0;
}

int OpenInputFile(const std::string& name) {
    return _open(name.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

// A pipe whose reader has gone away fails a write with ERROR_NO_DATA (232)
// or ERROR_BROKEN_PIPE (109), which the C library turns into EINVAL; it keeps
// the system's code in _doserrno.
int WriteErrorNumber() {
    if (errno == EINVAL && (_doserrno == ERROR_NO_DATA || _doserrno == ERROR_BROKEN_PIPE)) {
        return EPIPE;
    }
    return errno;
}

}  // namespace lines
