// The controls' positions and sizes were laid out for a character height of
// 12 pixels at 96 dpi. At another dpi the font's height is scaled by
// dpi / 96, and the controls grow or shrink in proportion to it.
#pragma once

#include <windows.h>

namespace window {

// The character height the layout was designed for, in pixels at 96 dpi.
inline constexpr int kDesignedCharacterHeight = 12;

// The window font's character height at `dpi` pixels per inch.
int CharacterHeightAt(int dpi);

// value * character_height / 12, halves rounded away from zero.
int ScaleToTextHeight(int value, int character_height);

// A control's place in its window's client area and its size.
struct Bounds {
    int left, top, width, height;
};
Bounds ScaleToTextHeight(const Bounds& designed, int character_height);

}  // namespace window
