// Qt aborts the process, core dump and all, when no platform it tries can
// start: no display to connect to, a screen the server does not have, a
// platform whose plugin is not installed. The program looks first and ends
// with a one-line message and exit status 1 instead.
#pragma once

#include <string>

namespace window {

// The platforms Qt tries, in order: QT_QPA_PLATFORM when set, otherwise
// Wayland (when WAYLAND_DISPLAY is set or XDG_SESSION_TYPE is "wayland")
// and then X11. Platforms without an installed plugin are passed over, as
// Qt passes them over. When the first one left is X11, its display must
// open: DISPLAY set, a server that accepts the connection, the screen it
// names. Returns the line for standard error, line break included, when Qt
// would find nothing to start; otherwise, and when the first platform left
// is not X11, which is Qt's to check, an empty string.
std::string NoDisplayMessage();

}  // namespace window
