// What this test program does when started as a child (child_process.h):
// the cases that end the process, or that need standard handles of their own.
#pragma once

#include <string_view>

namespace wintest {

// Exit codes a child reports with instead of ending as the case expects.
inline constexpr unsigned long kReturned = 3;
inline constexpr unsigned long kInOutError105 = 4;
inline constexpr unsigned long kOtherError = 5;
inline constexpr unsigned long kHandleNotNul = 6;
inline constexpr unsigned long kUnknownMode = 7;
inline constexpr unsigned long kNoConsole = 8;

// Runs the mode:
//   "search-limit", "refinement-limit": the integrator with a count limit
//     that the search or the refinement passes;
//   "closed-streams": rt::OpenClosedStandardStreams(), checks that every
//     standard handle and C descriptor is the NUL device, then the search
//     limit as above;
//   "console-text-CODEPAGE": in its console, set to the code page, the
//     iteration-limit message, then chisq-lines' UTF-8 cut inside characters
//     between writes; reports the console's first three rows on standard
//     output, one line each in UTF-8, and ends with kReturned;
//   "console-typing": types lines into its console, in code page 437, and
//     reports on standard output what chisq-lines' input reading gives
//     (lines::ReadInput) until the end; ends with kReturned.
[[noreturn]] void RunChildMode(std::string_view mode);

}  // namespace wintest
