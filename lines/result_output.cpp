#include "lines/result_output.h"

#include <cerrno>
#include <cstdio>

#include "lines/platform_streams.h"

namespace lines {

bool ResultOutput::Failed(int error_number) {
    // A write error that left errno unset still must not pass as success.
    error_ = error_number != 0 ? error_number : EIO;
    return false;
}

bool ResultOutput::Write(std::string_view bytes) {
    if (error_ != 0 || closed_) return false;
    errno = 0;
    if (!WriteStandardStream(stdout, bytes)) return Failed(WriteErrorNumber());
    return true;
}

bool ResultOutput::WriteAnswer(const Answer& answer) {
    return (!answer.is_error || Write("error: ")) && Write(answer.text) && Write("\n");
}

bool ResultOutput::Close() {
    if (closed_) return error_ == 0;
    closed_ = true;
    if (error_ != 0) return false;
    errno = 0;
    if (!FlushStandardStream(stdout)) return Failed(WriteErrorNumber());
    // Closing the descriptor reports errors that only show then (on some
    // file systems). An already closed one, with nothing left to write, lost
    // nothing: that is what EBADF means here after the flush succeeded.
    errno = 0;
    if (std::fclose(stdout) != 0 && errno != EBADF) return Failed(WriteErrorNumber());
    return true;
}

}  // namespace lines
