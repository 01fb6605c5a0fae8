#include "child_modes.h"

#include <windows.h>

#include <cstdlib>
#include <io.h>
#include <string>

#include "chisq/de_integrate.h"
#include "chisq/density.h"
#include "command/error_report.h"
#include "runtime/exceptions.h"
#include "runtime/standard_streams.h"

namespace wintest {
namespace {

// The limits that make the search (2) or the refinement (20) pass it for
// DF = 1 and chi-square 3.841459, as in the core's iteration-limit test; the
// limit is met as a window command meets it.
[[noreturn]] void Integrate(double count_limit) {
    try {
        std::string shown;
        command::RunReportingErrors(
            [count_limit] {
                chisq::SetDegreesOfFreedom(1);
                chisq::DEIntegrate(0.0, 3.841459, nullptr, count_limit);
            },
            [&shown](const std::string& message) { shown = message; });
        std::_Exit(shown.empty()              ? kReturned
                   : shown == "I/O error 105" ? kInOutError105
                                              : kOtherError);
    } catch (...) {
        std::_Exit(kOtherError);
    }
}

bool IsNulDevice(HANDLE handle) {
    // NUL is a character device that is no console.
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) == FILE_TYPE_CHAR && !GetConsoleMode(handle, &mode);
}

bool StandardStreamsAreNul() {
    const DWORD which[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
    for (int fd = 0; fd < 3; ++fd) {
        if (!IsNulDevice(GetStdHandle(which[fd]))) return false;
        if (!IsNulDevice(reinterpret_cast<HANDLE>(_get_osfhandle(fd)))) return false;
    }
    // Standard error takes writes; standard output, read-only, does not.
    DWORD written = 0;
    if (!WriteFile(GetStdHandle(STD_ERROR_HANDLE), "x", 1, &written, nullptr)) return false;
    return !WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), "x", 1, &written, nullptr);
}

}  // namespace

void RunChildMode(std::string_view mode) {
    if (mode == "search-limit") Integrate(2);
    if (mode == "refinement-limit") Integrate(20);
    if (mode == "closed-streams") {
        rt::OpenClosedStandardStreams();
        if (!StandardStreamsAreNul()) std::_Exit(kHandleNotNul);
        Integrate(2);
    }
    std::_Exit(kUnknownMode);
}

}  // namespace wintest
