/*
 * Takes Tab, Enter and Esc from the message loop. Both control lists are shared by the whole
 * process and must be set first: until then no message matches and all are dispatched as usual.
 * Only key presses addressed to a listed control are examined.
 */
#include "windows/window/dialog_keys.h"

#include <algorithm>
#include <vector>

namespace window {
namespace {

std::vector<HWND> g_tab_order;
std::vector<HWND> g_fields;

bool Contains(const std::vector<HWND>& windows, HWND window) {
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

bool IsPushButton(HWND window) {
    wchar_t class_name[16] = {};
    GetClassNameW(window, class_name, 16);
    return lstrcmpiW(class_name, L"Button") == 0;
}

void MoveFocus(HWND from, bool backward) {
    const auto at = std::find(g_tab_order.begin(), g_tab_order.end(), from);
    if (at == g_tab_order.end()) return;
    const std::size_t count = g_tab_order.size();
    const std::size_t index = static_cast<std::size_t>(at - g_tab_order.begin());
    // Adding count - 1 steps back without going below zero: of 4 controls, index 0 leads back to
    // 3, and 3 leads forward to 0.
    HWND next = g_tab_order[(index + (backward ? count - 1 : 1)) % count];
    SetFocus(next);
    // A field entered from the keyboard has its whole text selected.
    if (Contains(g_fields, next)) SendMessageW(next, EM_SETSEL, 0, -1);
}

// The high bit, set while the key is down, makes the value negative.
bool Pressed(int key) { return GetKeyState(key) < 0; }

}  // namespace

void SetTabOrder(std::initializer_list<HWND> controls, std::initializer_list<HWND> fields) {
    g_tab_order.assign(controls);
    g_fields.assign(fields);
}

bool HandleDialogKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || !Contains(g_tab_order, message.hwnd)) return false;
    switch (message.wParam) {
    case VK_TAB:
        // Ctrl+Tab and the like are the control's.
        if (Pressed(VK_CONTROL) || Pressed(VK_MENU)) return false;
        MoveFocus(message.hwnd, Pressed(VK_SHIFT));
        return true;
    case VK_RETURN:
        if (IsPushButton(message.hwnd)) {
            // The parent gets the notification a mouse click would cause, and its handler has
            // finished before the key counts as handled.
            SendMessageW(GetParent(message.hwnd), WM_COMMAND,
                         MAKEWPARAM(GetDlgCtrlID(message.hwnd), BN_CLICKED),
                         reinterpret_cast<LPARAM>(message.hwnd));
            return true;
        }
        // A field would beep at the line break it cannot take.
        return Contains(g_fields, message.hwnd);
    case VK_ESCAPE:
        return true;
    default:
        return false;
    }
}

}  // namespace window
