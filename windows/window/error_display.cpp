#include "windows/window/error_display.h"

#include <windows.h>

#include <algorithm>
#include <new>
#include <string_view>

#include "command/error_report.h"
#include "command/error_text.h"
#include "form/box_copy.h"
#include "runtime/fpu_control.h"
#include "windows/window/application_title.h"
#include "windows/window/form_text.h"
#include "windows/window/main_window.h"
#include "windows/window/shown_message.h"
#include "windows/window/wide_text.h"

namespace window {
namespace {

bool g_box_is_up = false;
// The whole text of the box that is up, for Ctrl+C.
const std::wstring* g_whole_text = nullptr;

// Ctrl+C in the box copies form::BoxCopyText with the whole text, not the
// shortened one on screen, so that the user gets back what was rejected.
std::wstring CopiedBlock(const std::wstring& text) {
    constexpr std::u16string_view kButtons[] = {u"OK"};
    return WideText(
        form::BoxCopyText(FormText(ApplicationTitle()), FormText(text), kButtons, u"\r\n"));
}

void PutOnClipboard(HWND owner, const std::wstring& text) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    if (memory == nullptr) return;
    auto* target = static_cast<wchar_t*>(GlobalLock(memory));
    std::copy_n(text.c_str(), text.size() + 1, target);
    GlobalUnlock(memory);
    if (!OpenClipboard(owner)) {
        GlobalFree(memory);
        return;
    }
    EmptyClipboard();
    if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
    CloseClipboard();
}

// Sees the keys of the box's modal loop before the box does.
LRESULT CALLBACK BoxKeys(int code, WPARAM wparam, LPARAM lparam) {
    const auto* message = reinterpret_cast<const MSG*>(lparam);
    if (code == MSGF_DIALOGBOX && g_whole_text != nullptr && message->message == WM_KEYDOWN &&
        message->wParam == 'C' && GetKeyState(VK_CONTROL) < 0) {
        PutOnClipboard(message->hwnd, CopiedBlock(*g_whole_text));
        return TRUE;
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace

void ShowErrorBox(const std::string& message) {
    const std::wstring text = WideFromUtf8(command::ErrorDisplayText(message));
    // The window owns the box, so that the box disables it while it is up
    // and activates it again afterwards; the window gives the focus back
    // to the control that held it (main_window.cpp, WM_ACTIVATE).
    HWND owner = Form1 != nullptr ? Form1->Handle : nullptr;
    g_box_is_up = true;
    g_whole_text = &text;
    HHOOK keys = SetWindowsHookExW(WH_MSGFILTER, BoxKeys, nullptr, GetCurrentThreadId());
    MessageBoxW(owner, ShownMessage(text).c_str(), ApplicationTitle().c_str(), MB_OK | MB_ICONSTOP);
    if (keys != nullptr) UnhookWindowsHookEx(keys);
    g_whole_text = nullptr;
    g_box_is_up = false;
    // Creating the box's window may have loaded code that changes the
    // floating-point settings.
    rt::SetFloatingPointDefaults();
}

bool ErrorBoxIsUp() { return g_box_is_up; }

void RunReportingErrors(const std::function<void()>& action) {
    command::RunReportingErrors(action, ShowErrorBox);
}

}  // namespace window
