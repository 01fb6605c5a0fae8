// What the run-time library does before the program's own code runs.
#pragma once

namespace rt {

// Gives the floating-point settings (fpu_control.h), then reads the decimal
// separator from the user's locale (decimal_separator.h). The first thing a
// program's main() calls.
void StartUp();

}  // namespace rt
