// A top-level window whose size is given including the window manager's
// frame. Qt sizes the client area, and the frame's extents are known only
// once the window manager has taken the window, so the client area is
// shrunk then, once.
#pragma once

#include <QSize>

class QWidget;

namespace window {

// Call before the window is first shown; `window` is resized to `outer` now
// (right where there is no frame) and shrunk by the frame when it appears.
void OpenWithOuterSize(QWidget& window, QSize outer);

}  // namespace window
