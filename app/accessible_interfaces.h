// What the program tells screen readers beyond Qt's defaults, through an
// accessibility factory: a top-level plain widget is a window (Qt 6.4 shows
// it as a "filler"), and a plain-text editor shows no hidden scroll bars.
#pragma once

namespace app {

// Installs the factory; calling it again does nothing. Interfaces are made
// when first asked for, so it must run before any of these widgets is shown
// or queried.
void InstallAccessibleInterfaces();

}  // namespace app
