/*
 * Keeps a window's scroll bars and child controls in step with its client size. The extent is one
 * value for the whole process and is set first; size changes and bar messages then go through the
 * same move, which clamps the position, updates the bar and shifts the controls by the difference.
 * The current position is kept in the scroll bars themselves and read back from there.
 */
#include "windows/window/auto_scroll.h"

#include <algorithm>

namespace window {
namespace {

SIZE g_extent = {0, 0};

SCROLLINFO Info(UINT mask) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = mask;
    return info;
}

int Position(HWND window, int bar) {
    SCROLLINFO info = Info(SIF_POS);
    GetScrollInfo(window, bar, &info);
    return info.nPos;
}

// Moves the view of one axis to `wanted` (kept inside the range) and the
// controls with it.
void ScrollTo(HWND window, int bar, int wanted, int extent, int page) {
    const int old_position = Position(window, bar);
    // An extent of 500 on a page of 300 allows positions 0 to 200. Once the page covers the extent
    // only 0 is left, so enlarging the window brings the controls back.
    const int position = std::clamp(wanted, 0, std::max(0, extent - page));
    SCROLLINFO info = Info(SIF_RANGE | SIF_PAGE | SIF_POS);
    info.nMin = 0;
    // The range includes its last pixel, hence the 1 less; Windows hides the bar when the page
    // covers the range.
    info.nMax = extent - 1;
    info.nPage = static_cast<UINT>(std::max(0, page));
    info.nPos = position;
    SetScrollInfo(window, bar, &info, TRUE);
    // Going from 50 to 80 gives -30, which moves the controls left or up.
    const int delta = old_position - position;
    if (delta == 0) return;
    ScrollWindowEx(window, bar == SB_HORZ ? delta : 0, bar == SB_VERT ? delta : 0, nullptr, nullptr,
                   nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

void Update(HWND window) {
    // The bars take room from the client area; a second round settles
    // whether the other bar is needed after one appeared.
    for (int round = 0; round < 2; ++round) {
        RECT client;
        GetClientRect(window, &client);
        ScrollTo(window, SB_HORZ, Position(window, SB_HORZ), g_extent.cx, client.right);
        ScrollTo(window, SB_VERT, Position(window, SB_VERT), g_extent.cy, client.bottom);
    }
}

// The result may lie outside the range, as SB_BOTTOM's does; ScrollTo clamps it.
int Requested(HWND window, int bar, WPARAM wparam, int page) {
    SCROLLINFO info = Info(SIF_ALL);
    GetScrollInfo(window, bar, &info);
    switch (LOWORD(wparam)) {
    case SB_LINEUP:
        return info.nPos - 16;
    case SB_LINEDOWN:
        return info.nPos + 16;
    case SB_PAGEUP:
        return info.nPos - page;
    case SB_PAGEDOWN:
        return info.nPos + page;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        // The message itself carries only 16 bits of the thumb's position; this field has all 32.
        return info.nTrackPos;
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return info.nMax;
    default:
        return info.nPos;
    }
}

}  // namespace

POINT ScrollPosition(HWND window) { return {Position(window, SB_HORZ), Position(window, SB_VERT)}; }

void SetScrolledExtent(HWND window, SIZE extent) {
    g_extent = extent;
    Update(window);
}

bool HandleAutoScroll(HWND window, UINT message, WPARAM wparam) {
    RECT client;
    GetClientRect(window, &client);
    switch (message) {
    case WM_SIZE:
        Update(window);
        return true;
    case WM_HSCROLL:
        ScrollTo(window, SB_HORZ, Requested(window, SB_HORZ, wparam, client.right), g_extent.cx,
                 client.right);
        return true;
    case WM_VSCROLL:
        ScrollTo(window, SB_VERT, Requested(window, SB_VERT, wparam, client.bottom), g_extent.cy,
                 client.bottom);
        return true;
    default:
        return false;
    }
}

}  // namespace window
