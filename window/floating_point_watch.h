// The toolkit loads code while the program runs: its platform plugin when
// the application starts, graphics libraries when it creates a window. A
// library built to flush denormals to zero, for one, changes the
// floating-point settings as it is loaded. The settings the calculations
// rely on (fpu_control.h) are therefore given again after each of these.
#pragma once

class QGuiApplication;

namespace window {

// Gives the settings now, right after `application` was constructed, and
// again each time the platform creates a window (a native window for the
// calculator's window or for an error box).
void KeepFloatingPointSettings(QGuiApplication& application);

}  // namespace window
