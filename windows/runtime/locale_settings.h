// Following a change of the user's regional settings while a window is open.
#pragma once

namespace rt {

// Makes the user's default locale the thread's again and reads the decimal
// separator from it (decimal_separator.h). The window calls it when it
// receives WM_WININICHANGE and when the taskbar is re-created, so that the
// next calculation uses the new setting.
void ReReadLocaleSettings();

}  // namespace rt
