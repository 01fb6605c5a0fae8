// chisq-lines' stream handling on Windows (lines/platform_streams.h): what
// counts as a terminal, and a write into a pipe whose reader has gone.
#include <windows.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <io.h>

#include "lines/platform_streams.h"

namespace {

TEST(LineStreams, TheNulDeviceAndPipesAreNoTerminal) {
    // The C library's isatty says "character device" for NUL: the tool
    // would escape its output into nothing and onto pipes read from it.
    const int nul = _open("NUL", _O_WRONLY);
    ASSERT_GE(nul, 0);
    EXPECT_NE(_isatty(nul), 0);
    EXPECT_FALSE(lines::IsTerminal(nul));
    _close(nul);

    int pipe_ends[2];
    ASSERT_EQ(_pipe(pipe_ends, 256, _O_BINARY), 0);
    EXPECT_FALSE(lines::IsTerminal(pipe_ends[1]));
    _close(pipe_ends[0]);
    _close(pipe_ends[1]);

    EXPECT_FALSE(lines::IsTerminal(-1));
}

TEST(LineStreams, AWriteIntoAPipeWithoutReaderIsEpipe) {
    int pipe_ends[2];
    ASSERT_EQ(_pipe(pipe_ends, 256, _O_BINARY), 0);
    _close(pipe_ends[0]);
    FILE* out = _fdopen(pipe_ends[1], "wb");
    ASSERT_NE(out, nullptr);
    errno = 0;
    const bool failed = std::fwrite("x\n", 1, 2, out) != 2 || std::fflush(out) != 0;
    ASSERT_TRUE(failed);
    EXPECT_EQ(errno, EINVAL) << "the C library's own mapping";
    EXPECT_EQ(lines::WriteErrorNumber(), EPIPE);
    std::fclose(out);
}

TEST(LineStreams, EverySystemCodeForAGoneReaderIsEpipe) {
    // Windows itself reports ERROR_NO_DATA or ERROR_BROKEN_PIPE, Wine
    // ERROR_PIPE_NOT_CONNECTED; the C library says EINVAL for each.
    const struct {
        unsigned long system_error;
        int expected;
    } cases[] = {{ERROR_NO_DATA, EPIPE},
                 {ERROR_BROKEN_PIPE, EPIPE},
                 {ERROR_PIPE_NOT_CONNECTED, EPIPE},
                 {ERROR_INVALID_PARAMETER, EINVAL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system_error);
        errno = EINVAL;
        _doserrno = c.system_error;
        EXPECT_EQ(lines::WriteErrorNumber(), c.expected);
    }
}

TEST(LineStreams, OtherWriteErrorsKeepTheirNumber) {
    // Standard output read-only: EBADF, as on Linux.
    const int read_only = _open("NUL", _O_RDONLY);
    ASSERT_GE(read_only, 0);
    errno = 0;
    ASSERT_EQ(_write(read_only, "x", 1), -1);
    EXPECT_EQ(lines::WriteErrorNumber(), EBADF);
    _close(read_only);
}

}  // namespace
