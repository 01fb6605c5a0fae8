// Qt's X11 platform plugin aborts the process, core dump and all, when it
// finds no display to connect to. The program looks first and ends with a
// one-line message and exit status 1 instead.
#pragma once

#include <string>

namespace app {

// When Qt would load its X11 platform (QT_QPA_PLATFORM unset, empty or
// "xcb") and no Wayland display is named: the line for standard error,
// line break included, if DISPLAY is unset or empty or names a display that
// cannot be opened (no server there, or access refused); otherwise, and for
// any other platform, which is Qt's to check, an empty string.
std::string NoDisplayMessage();

}  // namespace app
