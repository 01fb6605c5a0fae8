// What chisq-lines prints for --help and --version, and the exit statuses
// the help lists.
#pragma once

#include <string>

namespace lines {

inline constexpr int kExitAnswered = 0;  // every line read and answered
inline constexpr int kExitTrouble = 1;   // an input could not be read or output written
inline constexpr int kExitUsage = 2;     // the command line was wrong

std::string HelpText();
std::string VersionText();

}  // namespace lines
