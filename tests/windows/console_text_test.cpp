// Text written to a console shows as the characters meant whatever the
// console's code page: chisq-lines' UTF-8 (lines/platform_streams.h), cut
// anywhere between writes, and the iteration-limit message in code page 932;
// text typed into it reaches chisq-lines as the characters typed. A child
// with a console of its own writes and reads its screen back, or types.
#include <gtest/gtest.h>

#include <string>

#include "child_modes.h"
#include "child_process.h"

namespace {

TEST(ConsoleText, ShowsTheCharactersInEveryCodePage) {
    const std::string expected_rows =
        "         クリカエシ　カイスウ　オ－バ－  @1\n"
        "Prob(カイ)\n"
        "\ufffd\n";
    for (const char* code_page : {"932", "437", "65001"}) {
        SCOPED_TRACE(code_page);
        const wintest::ChildResult r = wintest::RunChild(std::string("console-text-") + code_page,
                                                         wintest::ChildOutput::kPipeAndConsole);
        EXPECT_EQ(r.exit_code, wintest::kReturned);
        EXPECT_EQ(r.output, expected_rows);
    }
}

// Typed lines come as UTF-8 whatever the console's code page, and a line
// that starts with Ctrl+Z ends the input: the line after it is not read.
TEST(ConsoleText, TypedLinesComeAsCharactersUntilCtrlZ) {
    const wintest::ChildResult r =
        wintest::RunChild("console-typing", wintest::ChildOutput::kPipeAndConsole);
    EXPECT_EQ(r.exit_code, wintest::kReturned);
    EXPECT_EQ(r.output, "３ 1\r\nカイ\r\n");
}

}  // namespace
