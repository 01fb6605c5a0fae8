// How the designed form meets a real screen. The design is in pixels of a
// 96-dpi screen, laid out for a font whose text height (the height of "0")
// is 12 pixels there.
#pragma once

#include "form/form_design.h"

namespace form {

inline constexpr int kDesignedDpi = 96;
inline constexpr int kDesignedTextHeight = 12;

// The designed text height on a screen of `dpi`: 12 * dpi / 96, halves
// rounded away from zero. A screen that reports no resolution (0 or less)
// is taken as the designed one.
int TextHeightAt(int dpi);

// value * text_height / 12, halves rounded away from zero: the designed
// layout for a font of another text height. A text height of 0 or less
// (no font could be measured) leaves the designed value.
int ScaleToTextHeight(int value, int text_height);
Rect ScaleToTextHeight(const Rect& designed, int text_height);

// A designed length on a screen of `dpi` with a font `text_height` pixels
// high there: scaled by dpi / 96, as the system would stretch a window
// made for 96 dpi, and then by the font's text height against the designed
// one at that dpi (TextHeightAt). With the designed font that is dpi / 96
// alone; at 96 dpi with the designed font, the value itself. One rounding,
// halves away from zero, so that the result is within half a pixel of the
// exact product. A text height of 0 or less counts as the designed one.
int ScaleToScreen(int value, int dpi, int text_height);
Rect ScaleToScreen(const Rect& designed, int dpi, int text_height);

}  // namespace form
