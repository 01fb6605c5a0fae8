#include "runtime/standard_streams.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace rt {
namespace {

bool IsClosed(int fd) { return fcntl(fd, F_GETFD) == -1 && errno == EBADF; }

// open() takes the lowest free number, which is `fd` as long as the lower
// ones are open; the descriptors are filled in ascending order for that.
void OpenNullDevice(int fd, int access) {
    const int opened = open("/dev/null", access);
    if (opened < 0 || opened == fd) return;
    dup2(opened, fd);
    close(opened);
}

}  // namespace

void OpenClosedStandardStreams() noexcept {
    const int saved_errno = errno;
    if (IsClosed(STDIN_FILENO)) OpenNullDevice(STDIN_FILENO, O_RDONLY);
    if (IsClosed(STDOUT_FILENO)) OpenNullDevice(STDOUT_FILENO, O_RDONLY);
    if (IsClosed(STDERR_FILENO)) OpenNullDevice(STDERR_FILENO, O_WRONLY);
    errno = saved_errno;
}

}  // namespace rt
