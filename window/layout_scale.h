// The controls' positions and sizes were laid out for a character height of
// 12 pixels. When the window's font has another height (a screen of another
// dpi), they grow or shrink in proportion, rounded to whole pixels.
#pragma once

#include <QRect>

namespace window {

// value * text_height / 12, halves rounded away from zero. A text height of
// 0 or less, which Qt reports when it has no font at all, leaves the
// designed value.
int ScaleToTextHeight(int value, int text_height);
QRect ScaleToTextHeight(const QRect& designed, int text_height);

}  // namespace window
