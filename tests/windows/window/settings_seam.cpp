// Linked into a copy of chisq-calc.exe that only the window tests use (with
// -Wl,--wrap for rt::ReReadLocaleSettings): each reading of the decimal
// separator after a settings change takes turns, "," first, then ".", and so
// on. Wine keeps a process's locale from its start, so a real change of the
// user's settings never reaches a running program there; with this copy the
// tests see that WM_WININICHANGE and "TaskbarCreated" reach the reading.
#include "runtime/decimal_separator.h"

extern "C" void __wrap__ZN2rt20ReReadLocaleSettingsEv() {
    static int readings = 0;
    rt::SetDecimalSeparator(readings++ % 2 == 0 ? ',' : '.');
}
