// The integrator's iteration-limit failure, reached with a lowered count
// limit: the integrator raises it with its message, and a window command that
// meets it writes the message to standard output and ends the program with
// exit code 0, or shows EInOutError 105 when standard output cannot be used.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "chisq/de_integrate.h"
#include "chisq/density.h"
#include "command/error_report.h"
#include "runtime/exceptions.h"

namespace {

enum class Stdout { Pipe, Closed, ReadOnly };

struct ChildResult {
    int exit_code = -1;
    std::string output;
};

// Exit codes the child uses to report what happened instead of ending.
constexpr int kReturned = 3;
constexpr int kInOutError105 = 4;
constexpr int kOtherError = 5;

ChildResult IntegrateInChild(double count_limit, Stdout mode) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        if (mode == Stdout::Pipe) {
            dup2(fds[1], STDOUT_FILENO);
        } else if (mode == Stdout::Closed) {
            close(STDOUT_FILENO);
        } else {
            const int read_only = open("/dev/null", O_RDONLY);
            dup2(read_only, STDOUT_FILENO);
        }
        close(fds[1]);
        std::string shown;
        command::RunReportingErrors(
            [count_limit] {
                chisq::SetDegreesOfFreedom(1);
                chisq::DEIntegrate(0.0, 3.841459, nullptr, count_limit);
            },
            [&shown](const std::string& message) { shown = message; });
        _exit(shown.empty() ? kReturned : shown == "I/O error 105" ? kInOutError105 : kOtherError);
    }
    close(fds[1]);
    ChildResult result;
    char buffer[256];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) result.output.append(buffer, n);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

TEST(IterationLimit, TheIntegratorRaisesItWithItsMessage) {
    chisq::SetDegreesOfFreedom(1);
    const struct {
        double count_limit;
        std::string_view message;
    } cases[] = {{2, chisq::kSearchLimitMessage}, {20, chisq::kRefinementLimitMessage}};
    for (const auto& c : cases) {
        try {
            chisq::DEIntegrate(0.0, 3.841459, nullptr, c.count_limit);
            ADD_FAILURE() << "no iteration limit at " << c.count_limit;
        } catch (const chisq::IterationLimitReached& limit) {
            EXPECT_EQ(limit.Message(), c.message);
        }
    }
}

TEST(IterationLimit, SearchLimitWritesMessageOneAndEndsTheProgram) {
    // The search passes N = 1 and 2; then N + 1 = 4 exceeds the limit 2.
    const ChildResult r = IntegrateInChild(2, Stdout::Pipe);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.output, std::string(chisq::kSearchLimitMessage) + "\r\n");
    EXPECT_EQ(r.output.size(), 43u + 2u);
    EXPECT_EQ(r.output.substr(0, 9), std::string(9, ' '));
    EXPECT_EQ(r.output.substr(9, 10), "\x83\x4E\x83\x8A\x83\x4A\x83\x47\x83\x56");
}

TEST(IterationLimit, RefinementLimitWritesMessageTwo) {
    // The search stops at N = 7 (N0 = 8); level 1 has N = 16 and the next
    // level's 32 passes the limit 20 before the estimates agree.
    const ChildResult r = IntegrateInChild(20, Stdout::Pipe);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.output, std::string(chisq::kRefinementLimitMessage) + "\r\n");
    EXPECT_EQ(r.output.size(), 46u + 2u);
    EXPECT_EQ(r.output.substr(0, 12), std::string(12, ' '));
    EXPECT_EQ(r.output.substr(42), "  @2\r\n");
}

TEST(IterationLimit, WithoutUsableStandardOutputRaisesInOutError105) {
    EXPECT_EQ(IntegrateInChild(2, Stdout::Closed).exit_code, kInOutError105);
    EXPECT_EQ(IntegrateInChild(20, Stdout::ReadOnly).exit_code, kInOutError105);
}

TEST(IterationLimit, TheOrdinaryLimitIsNeverReached) {
    EXPECT_EQ(IntegrateInChild(chisq::kCountLimit, Stdout::Pipe).exit_code, kReturned);
}

}  // namespace
