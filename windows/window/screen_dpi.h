// The screen the window stands on, as a per-monitor dpi-aware program sees
// it: its resolution and its free area. The dpi calls of Windows 10 are
// looked up at run time, so that the program still starts on older
// systems, which have one resolution for every monitor.
#pragma once

#include <windows.h>

#include "form/form_design.h"

namespace window {

// WM_DPICHANGED, for headers that predate it.
inline constexpr UINT kDpiChangedMessage = 0x02E0;

// The resolution of the system's primary monitor, for a window yet to be
// created.
int SystemDpi();

// The resolution of the monitor that holds most of `window`.
int DpiOf(HWND window);

// The work area (the monitor less the taskbar) of the monitor that holds
// most of `rect`, or of the nearest one.
form::Rect WorkAreaAt(const form::Rect& rect);

}  // namespace window
