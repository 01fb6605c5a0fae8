// Standard handles that are missing when the program starts get the NUL
// device: standard input and standard output read-only, standard error
// write-only, as the /dev/null of the Linux build. Writing to standard output
// still fails then (the iteration-limit message gives "I/O error 105"); a
// warning written to standard error goes nowhere. The C library's
// descriptors 0, 1 and 2 are pointed at the same device.
#include "runtime/standard_streams.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace rt {
namespace {

// A handle that is absent, or that the system does not know.
bool IsClosed(HANDLE handle) {
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return true;
    SetLastError(NO_ERROR);
    return GetFileType(handle) == FILE_TYPE_UNKNOWN && GetLastError() != NO_ERROR;
}

void OpenNullDevice(DWORD which, int fd, DWORD access, int c_access) {
    if (!IsClosed(GetStdHandle(which))) return;
    const HANDLE device = CreateFileW(L"NUL", access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (device == INVALID_HANDLE_VALUE) return;
    // The C library's descriptor takes the handle over; its duplicate on
    // `fd` is the one the process keeps as its standard handle.
    const int opened = _open_osfhandle(reinterpret_cast<intptr_t>(device), c_access);
    if (opened < 0) {
        CloseHandle(device);
        return;
    }
    if (opened != fd) {
        _dup2(opened, fd);
        _close(opened);
    }
    const intptr_t kept = _get_osfhandle(fd);
    if (kept != -1) SetStdHandle(which, reinterpret_cast<HANDLE>(kept));
}

}  // namespace

void OpenClosedStandardStreams() noexcept {
    const int saved_errno = errno;
    const DWORD saved_error = GetLastError();
    OpenNullDevice(STD_INPUT_HANDLE, 0, GENERIC_READ, _O_RDONLY | _O_BINARY);
    OpenNullDevice(STD_OUTPUT_HANDLE, 1, GENERIC_READ, _O_RDONLY | _O_BINARY);
    OpenNullDevice(STD_ERROR_HANDLE, 2, GENERIC_WRITE, _O_WRONLY | _O_BINARY);
    SetLastError(saved_error);
    errno = saved_errno;
}

}  // namespace rt
