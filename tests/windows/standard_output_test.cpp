// The iteration-limit message on Windows: the code page 932 bytes and CR LF
// through the standard-output handle, then exit code 0; "I/O error 105"
// when there is no usable standard output, as for a window program started
// without a console.
#include <gtest/gtest.h>

#include <string>

#include "child_modes.h"
#include "child_process.h"
#include "chisq/de_integrate.h"

namespace {

using wintest::ChildOutput;
using wintest::RunChild;

TEST(StandardOutput, MessageBytesAndCrLfThenExitCodeZero) {
    const struct {
        const char* mode;
        std::string_view message;
    } cases[] = {
        {"search-limit", chisq::kSearchLimitMessage},
        {"refinement-limit", chisq::kRefinementLimitMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const wintest::ChildResult r = RunChild(c.mode, ChildOutput::kPipe);
        EXPECT_EQ(r.exit_code, 0u);
        EXPECT_EQ(r.output, std::string(c.message) + "\r\n");
    }
}

TEST(StandardOutput, NoUsableStandardOutputRaisesInOutError105) {
    const struct {
        const char* name;
        ChildOutput output;
    } cases[] = {
        {"no handles, no console", ChildOutput::kNoHandles},
        {"NUL opened read-only", ChildOutput::kReadOnlyNul},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunChild("search-limit", c.output).exit_code, wintest::kInOutError105);
    }
}

TEST(StandardStreams, MissingHandlesBecomeTheNulDevice) {
    // Standard output then is NUL, read-only: the message still cannot go
    // out, and the calculation gets 105 rather than writing into nothing.
    EXPECT_EQ(RunChild("closed-streams", ChildOutput::kNoHandles).exit_code,
              wintest::kInOutError105);
}

}  // namespace
