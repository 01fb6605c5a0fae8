// chisq-lines: the calculation command for scripts and tests.
//
//   chisq-lines [OPTION]... [FILE]...
//
// Reads lines "CHI<TAB>DF" or "CHI DF" from the files in order (standard
// input for none or "-") and writes for each exactly one line: the result line
// as the window appends it, or "error: " and the text the error box would
// show. With --upper, --lower or --critical each line gets instead the upper
// tail, the lower tail or the critical value as a number. Numbers use the
// decimal separator of the locale (LC_NUMERIC), as in the window.
//
// A reader that goes away ends the tool as it ends cat: SIGPIPE keeps the
// disposition it was started with, so by default the signal ends it; when the
// signal is ignored, the failed write ends it with status 1 and no message.
#include <cerrno>
#include <string>
#include <unistd.h>
#include <vector>

#include "lines/command_line.h"
#include "lines/platform_streams.h"
#include "lines/result_output.h"
#include "lines/stream_answers.h"
#include "lines/tool_messages.h"
#include "lines/usage_text.h"
#include "runtime/program_end.h"
#include "runtime/start_up.h"

namespace {

lines::ResultOutput g_output;

// A write error is reported unless the reader has gone away: that ends the
// tool quietly, as it ends the standard tools.
int WriteFailure() {
    if (g_output.Error() != EPIPE) lines::ReportWriteError(g_output.Error());
    return lines::kExitTrouble;
}

int PrintText(const std::string& text) {
    if (!g_output.Write(text) || !g_output.Close()) return WriteFailure();
    return lines::kExitAnswered;
}

// The integrator's iteration-limit failure ends the program from inside a
// calculation, with status 0; output lost on the way must still make it 1.
void CloseOutputOnHalt() {
    if (!g_output.Close()) _exit(WriteFailure());
}

// Answers one input; false when it could not be read.
bool AnswerInput(const std::string& name, lines::AnswerStyle style) {
    const bool standard_input = name == "-";
    const int fd = standard_input ? STDIN_FILENO : lines::OpenInputFile(name);
    if (fd < 0) {
        lines::ReportInputError(name, errno);
        return false;
    }
    const lines::StreamOutcome outcome = lines::AnswerStream(fd, g_output, style);
    if (!standard_input) close(fd);
    if (!outcome.written) return true;  // the caller sees the output's error
    if (outcome.read_error != 0) {
        lines::ReportInputError(name, outcome.read_error);
        return false;
    }
    return true;
}

int AnswerInputs(const std::vector<std::string>& names, const lines::CommandLine& command) {
    const lines::AnswerStyle style{lines::IsTerminal(STDOUT_FILENO), command.exact,
                                   command.question};
    bool all_read = true;
    for (const std::string& name : names) {
        all_read = AnswerInput(name, style) && all_read;
        if (g_output.Error() != 0) return WriteFailure();
    }
    if (!g_output.Close()) return WriteFailure();
    return all_read ? lines::kExitAnswered : lines::kExitTrouble;
}

}  // namespace

int main(int argc, char** argv) {
    rt::StartUp();
    lines::PrepareStandardStreams();
    rt::SetHaltHandler(&CloseOutputOnHalt);

    std::vector<std::string> arguments = lines::ProgramArguments(argc, argv);
    std::vector<char*> argument_pointers;
    for (std::string& argument : arguments) argument_pointers.push_back(argument.data());
    argument_pointers.push_back(nullptr);
    const lines::CommandLine command =
        lines::ParseCommandLine(static_cast<int>(arguments.size()), argument_pointers.data());
    switch (command.action) {
    case lines::CommandLine::Action::kHelp:
        return PrintText(lines::HelpText());
    case lines::CommandLine::Action::kVersion:
        return PrintText(lines::VersionText());
    case lines::CommandLine::Action::kUsageError:
        lines::ReportUsageError(command.error);
        return lines::kExitUsage;
    case lines::CommandLine::Action::kAnswer:
        break;
    }
    return AnswerInputs(command.files.empty() ? std::vector<std::string>{"-"} : command.files,
                        command);
}
