// The command line of chisq-lines: options first or mixed with file names,
// as the standard text tools take them.
#pragma once

#include <string>
#include <vector>

namespace lines {

struct CommandLine {
    enum class Action { kAnswer, kHelp, kVersion, kUsageError };
    Action action = Action::kAnswer;
    // The inputs in order; "-" is standard input. Empty means standard input.
    std::vector<std::string> files;
    // For kUsageError: what was wrong, e.g. "unrecognized option '--x'".
    std::string error;
};

// Reads the arguments after the program name. "-h"/"--help" and "--version"
// decide at once (the first of them, or the first wrong option, wins);
// "--" ends the options; "-" alone is a file name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace lines
