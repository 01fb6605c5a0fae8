// Where the window opens on the screen. It has a designed place and outer
// size; on a screen whose free area (the screen less the panels or the
// taskbar) cannot hold it there, it opens inside that area instead, so that
// its buttons can be reached, and scrolls what its smaller client area
// cannot show.
#pragma once

#include "form/form_design.h"

namespace form {

// The frame rectangle to open with: `wanted` where it lies inside
// `available`; otherwise moved the least distance that puts it inside and,
// in a direction in which it is larger than `available`, cut to its extent.
// An empty `available` (no screen known) leaves `wanted`.
Rect FitToArea(const Rect& wanted, const Rect& available);

}  // namespace form
