// The messages chisq-lines writes to standard error, in the form of the
// standard text tools: "chisq-lines: " and what went wrong.
#pragma once

#include <string_view>

namespace lines {

// "chisq-lines: NAME: reason" for an input that could not be opened or read;
// standard input is called "standard input", any other name is quoted as
// coreutils quotes it (QuoteFileName), so that it stays on one line.
void ReportInputError(std::string_view name, int error_number);

// "chisq-lines: write error: reason".
void ReportWriteError(int error_number);

// "chisq-lines: PROBLEM" and the hint to --help.
void ReportUsageError(std::string_view problem);

}  // namespace lines
