/*
 * Builds each message completely before handing it to the standard error stream in one call. The
 * result of that write is dropped, so callers do not learn of a failure there.
 */
#include "lines/tool_messages.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "lines/file_name_quote.h"
#include "lines/platform_streams.h"

namespace lines {
namespace {

// One write call per message keeps messages whole when several processes
// share the terminal.
void WriteToStandardError(const std::string& message) { WriteStandardStream(stderr, message); }

}  // namespace

void ReportInputError(std::string_view name, int error_number) {
    // Only the exact name "-" means standard input; a name such as ./- is quoted like any other.
    const std::string shown = name == "-" ? "standard input" : QuoteFileName(name);
    // The reason comes from the number passed in, not from errno, which may have changed since the
    // failure.
    WriteToStandardError("chisq-lines: " + shown + ": " + std::strerror(error_number) + "\n");
}

void ReportWriteError(int error_number) {
    WriteToStandardError(std::string("chisq-lines: write error: ") + std::strerror(error_number) +
                         "\n");
}

void ReportUsageError(std::string_view problem) {
    WriteToStandardError("chisq-lines: " + std::string(problem) +
                         "\nTry 'chisq-lines --help' for more information.\n");
}

}  // namespace lines
