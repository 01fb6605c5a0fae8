// What the program tells screen readers beyond Qt's defaults, through an
// accessibility factory: a top-level plain widget is a window (Qt 6.4 shows
// it as a "filler"), a plain-text editor shows no hidden scroll bars, the
// window's own single-line field is an editable text, and the log's
// announcement is a notification. Text events of a plain-text editor carry
// its line feeds (see text_change_events.h).
#pragma once

namespace window {

// Installs the factory and the text events' handler; calling it again does
// nothing. Call it once the application object exists (Qt's own factory,
// installed with it, would otherwise be asked first) and before any of
// these widgets is shown or queried: interfaces are made when first asked
// for, and kept.
void InstallAccessibleInterfaces();

}  // namespace window
