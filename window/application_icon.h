// The program's 32 x 32 icon, shown by the window's title bar and the
// desktop's task list.
#pragma once

#include <QIcon>

namespace window {

QIcon ApplicationIcon();

}  // namespace window
