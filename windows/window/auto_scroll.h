// A window whose client area scrolls when it is smaller than the area its
// controls cover: the controls keep their places and sizes, and scroll bars
// appear for the part that is out of view.
#pragma once

#include <windows.h>

namespace window {

// The extent of the controls, in client pixels at scroll position 0.
void SetScrolledExtent(HWND window, SIZE extent);

// How far the client area is scrolled: the controls stand this much left
// and up of their places at scroll position 0.
POINT ScrollPosition(HWND window);

// Handles WM_SIZE, WM_HSCROLL and WM_VSCROLL for `window`; returns whether
// `message` was one of them.
bool HandleAutoScroll(HWND window, UINT message, WPARAM wparam);

}  // namespace window
