// The command line of chisq-lines: options first or mixed with file names,
// as the standard text tools take them.
#pragma once

#include <string>
#include <vector>

#include "lines/question.h"

namespace lines {

struct CommandLine {
    enum class Action { kAnswer, kHelp, kVersion, kUsageError };
    Action action = Action::kAnswer;
    // The inputs in order; "-" is standard input. Empty means standard input.
    std::vector<std::string> files;
    // --exact: each result line followed by the stored probability's bits.
    bool exact = false;
    // --upper, --lower or --critical; at most one of them may be given.
    Question question = Question::kResultLine;
    // For kUsageError: what was wrong, e.g. "unrecognized option '--x'".
    std::string error;
};

// Reads the program's arguments with getopt_long, which takes options mixed
// with file names as the standard text tools do (unless POSIXLY_CORRECT is
// set). "-h"/"--help" and "--version", or their unambiguous abbreviations,
// decide at once (the first of them, or the first wrong option, wins; a
// second tail option other than the first is wrong); "--"
// ends the options; "-" alone is a file name.
CommandLine ParseCommandLine(int argc, char* argv[]);

}  // namespace lines
