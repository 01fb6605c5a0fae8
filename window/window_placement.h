// Where the window opens on the screen. It has a designed place and outer
// size; on a screen whose free area (the screen less the panels) cannot hold
// it there, it opens inside that area instead, so that its buttons can be
// reached, and scrolls what its smaller client area cannot show.
#pragma once

#include <QRect>

namespace window {

// The frame rectangle to open with, by the form's rule (form::FitToArea).
QRect FitToArea(const QRect& designed, const QRect& available);

// The free area of the screen that holds `point`, or of the primary screen
// when none does; empty without any screen.
QRect AvailableAreaAt(QPoint point);

}  // namespace window
