// Keeps the decimal separator in step with the user's regional settings:
// Windows tells every top-level window of a change with WM_WININICHANGE, and
// a restarted shell announces its new taskbar with the registered message
// "TaskbarCreated". On either the separator is read again and applies from
// the next calculation on.
#pragma once

#include <windows.h>

namespace window {

// Whether `message` says that the settings may have changed.
bool AnnouncesSettingsChange(UINT message);

// Reads the separator again from the user's locale.
void FollowSettingsChange();

}  // namespace window
