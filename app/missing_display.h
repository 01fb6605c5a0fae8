// Qt's X11 platform plugin aborts the process, core dump and all, when it
// finds no display to connect to. The program looks first and ends with a
// one-line message and exit status 1 instead.
#pragma once

namespace app {

// True when Qt would load its X11 platform (QT_QPA_PLATFORM unset, empty or
// "xcb") while the environment names no display at all (DISPLAY and
// WAYLAND_DISPLAY unset or empty). Another platform chosen through
// QT_QPA_PLATFORM is Qt's to check.
bool NoDisplayToOpen();

// The line for standard error, line break included.
inline constexpr char kNoDisplayMessage[] = "chisq-calc: cannot open display: DISPLAY is not set\n";

}  // namespace app
