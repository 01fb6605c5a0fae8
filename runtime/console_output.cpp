/*
 * Writes one line straight to the descriptor, past stdio's buffer, and turns a failure into an
 * exception. What stdio still holds is flushed first, so that earlier output comes before the
 * line.
 */
#include "runtime/console_output.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <time.h>
#include <unistd.h>

#include "runtime/exceptions.h"

namespace rt {
namespace {

constexpr int kNotOpenForOutput = 105;

bool OpenForOutput(int fd) {
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0) return false;
    // The access mode is a value within a masked field, not a set of independent bits, so it is
    // compared as a whole.
    const int mode = flags & O_ACCMODE;
    return mode == O_WRONLY || mode == O_RDWR;
}

// Writes everything or nothing useful; a closed pipe must not kill the
// process with SIGPIPE, so the signal is blocked and discarded around it.
bool WriteAll(int fd, const std::string& data) {
    sigset_t pipe_only, previous;
    sigemptyset(&pipe_only);
    sigaddset(&pipe_only, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_only, &previous);
    bool ok = true;
    std::size_t done = 0;
    while (done < data.size()) {
        // write may take only part of the data, so the loop resumes after the bytes already
        // accepted.
        const ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (!ok && errno == EPIPE) {
        const timespec no_wait{0, 0};
        // Takes the pending SIGPIPE away before the old mask returns, as unblocking would deliver
        // it. The zero timeout keeps this from waiting when none is pending.
        sigtimedwait(&pipe_only, nullptr, &no_wait);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return ok;
}

}  // namespace

void WriteLineToStandardOutput(std::string_view bytes) {
    std::fflush(stdout);
    if (!OpenForOutput(STDOUT_FILENO)) throw EInOutError(kNotOpenForOutput);
    std::string line(bytes);
    line += "\r\n";
    if (!WriteAll(STDOUT_FILENO, line)) throw EInOutError(kNotOpenForOutput);
}

}  // namespace rt
