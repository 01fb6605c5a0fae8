/*
 * Answers dpi and work-area questions through Win32. Both dpi functions look up their user32 call
 * on first use, keep the pointer in a static, and fall back to the screen device context's
 * vertical resolution when the call is absent.
 */
#include "windows/window/screen_dpi.h"

namespace window {
namespace {

template <typename Function>
Function User32Function(const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

int ScreenDeviceDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

}  // namespace

int SystemDpi() {
    static const auto get_dpi_for_system = User32Function<UINT(WINAPI*)()>("GetDpiForSystem");
    if (get_dpi_for_system != nullptr) return static_cast<int>(get_dpi_for_system());
    return ScreenDeviceDpi();
}

int DpiOf(HWND window) {
    static const auto get_dpi_for_window = User32Function<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
    if (get_dpi_for_window != nullptr) {
        // GetDpiForWindow returns 0 for an invalid handle, which also falls through to the
        // screen's value.
        if (const UINT dpi = get_dpi_for_window(window); dpi != 0) return static_cast<int>(dpi);
    }
    return ScreenDeviceDpi();
}

form::Rect WorkAreaAt(const form::Rect& rect) {
    // RECT holds edges, form::Rect a size: left 100 with width 300 becomes right 400, and the
    // return subtracts again.
    const RECT area = {rect.left, rect.top, rect.left + rect.width, rect.top + rect.height};
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (!GetMonitorInfoW(MonitorFromRect(&area, MONITOR_DEFAULTTONEAREST), &info)) {
        return {0, 0, 0, 0};
    }
    const RECT& work = info.rcWork;
    return {work.left, work.top, work.right - work.left, work.bottom - work.top};
}

}  // namespace window
