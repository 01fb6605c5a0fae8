#include "windows/window/main_window.h"

#include <algorithm>
#include <string>

#include "command/calculation.h"
#include "form/form_design.h"
#include "runtime/fpu_control.h"
#include "runtime/program_end.h"
#include "windows/window/auto_scroll.h"
#include "windows/window/dialog_keys.h"
#include "windows/window/error_display.h"
#include "windows/window/form_text.h"
#include "windows/window/layout_scale.h"
#include "windows/window/log_append.h"
#include "windows/window/settings_change.h"
#include "windows/window/wide_text.h"
#include "windows/window/window_font.h"

TForm1* Form1 = nullptr;

namespace {

constexpr wchar_t kWindowClass[] = L"TForm1";
// Control identifiers, for the buttons' notifications.
enum ControlId : int {
    kLabel1Id = 1,
    kEdit1Id,
    kLabel2Id,
    kEdit2Id,
    kMemo1Id,
    kCalcButtonId,
    kButton2Id,
};

HFONT g_font = nullptr;
// The control that held the focus when the window was last deactivated
// (by an error box, another program); it gets it back on activation.
HWND g_focus_holder = nullptr;

HWND MakeControl(HWND form_window, const wchar_t* window_class, const wchar_t* text, DWORD style,
                 DWORD extended_style, int id, const window::Bounds& bounds) {
    HWND control = CreateWindowExW(
        extended_style, window_class, text, WS_CHILD | WS_VISIBLE | style, bounds.left, bounds.top,
        bounds.width, bounds.height, form_window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        GetModuleHandleW(nullptr), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(g_font), FALSE);
    return control;
}

// A label as wide and high as its caption in the window's font; only its
// corner is designed.
HWND MakeLabel(HWND form_window, const form::ControlDesign& design, int id, int character_height) {
    const std::wstring caption = window::WideText(design.caption);
    HDC dc = GetDC(form_window);
    HGDIOBJ old_font = SelectObject(dc, g_font);
    RECT extent = {0, 0, 0, 0};
    DrawTextW(dc, caption.c_str(), -1, &extent, DT_CALCRECT | DT_SINGLELINE | DT_NOCLIP);
    SelectObject(dc, old_font);
    ReleaseDC(form_window, dc);
    const window::Bounds bounds = {
        window::ScaleToTextHeight(design.designed.left, character_height),
        window::ScaleToTextHeight(design.designed.top, character_height), extent.right,
        extent.bottom};
    return MakeControl(form_window, L"STATIC", caption.c_str(), SS_LEFT, 0, id, bounds);
}

// A field as the designer made it: its name as its text, no length limit.
HWND MakeField(HWND form_window, const form::ControlDesign& design, int id, int character_height) {
    HWND field =
        MakeControl(form_window, L"EDIT", window::WideText(design.caption).c_str(),
                    WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, id,
                    window::ScaleToTextHeight(window::ToBounds(design.designed), character_height));
    SendMessageW(field, EM_LIMITTEXT, 0, 0);
    return field;
}

// The log: editable, word wrap (no horizontal scrolling), no scroll bars,
// Enter a line break, no length limit.
HWND MakeLog(HWND form_window, int character_height) {
    HWND log = MakeControl(
        form_window, L"EDIT", window::WideText(form::kMemo1.caption).c_str(),
        WS_TABSTOP | ES_LEFT | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, WS_EX_CLIENTEDGE,
        kMemo1Id,
        window::ScaleToTextHeight(window::ToBounds(form::kMemo1.designed), character_height));
    SendMessageW(log, EM_LIMITTEXT, 0, 0);
    return log;
}

HWND MakeButton(HWND form_window, const form::ControlDesign& design, int id, int character_height) {
    return MakeControl(
        form_window, L"BUTTON", window::WideText(design.caption).c_str(),
        WS_TABSTOP | BS_PUSHBUTTON, 0, id,
        window::ScaleToTextHeight(window::ToBounds(design.designed), character_height));
}

bool IsControlOf(HWND form_window, HWND window) {
    return window != nullptr && IsChild(form_window, window);
}

// The area the controls cover, from the client area's corner.
SIZE ControlsExtent(HWND form_window) {
    SIZE extent = {0, 0};
    for (HWND child = GetWindow(form_window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        RECT rect;
        GetWindowRect(child, &rect);
        MapWindowPoints(nullptr, form_window, reinterpret_cast<POINT*>(&rect), 2);
        extent.cx = std::max<LONG>(extent.cx, rect.right);
        extent.cy = std::max<LONG>(extent.cy, rect.bottom);
    }
    return extent;
}

// Asks the message loop to end with code 0; the window stays on screen
// until then. While an error box is up the user is still answering it, so
// a close request waits for its OK.
void CloseForm() {
    if (window::ErrorBoxIsUp()) return;
    PostQuitMessage(0);
}

LRESULT CALLBACK Form1Procedure(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
    if (window::HandleAutoScroll(handle, message, wparam)) return 0;
    if (window::AnnouncesSettingsChange(message)) window::FollowSettingsChange();
    switch (message) {
    case WM_COMMAND:
        if (Form1 != nullptr && HIWORD(wparam) == BN_CLICKED) {
            if (LOWORD(wparam) == kCalcButtonId) {
                window::RunReportingErrors([] { Form1->CalcButtonClick(); });
                return 0;
            }
            if (LOWORD(wparam) == kButton2Id) {
                window::RunReportingErrors([] { Form1->Button2Click(); });
                return 0;
            }
        }
        break;
    case WM_ACTIVATE:
        if (LOWORD(wparam) == WA_INACTIVE) {
            if (HWND focus = GetFocus(); IsControlOf(handle, focus)) g_focus_holder = focus;
        } else if (Form1 != nullptr && !IsIconic(handle)) {
            SetFocus(IsControlOf(handle, g_focus_holder) ? g_focus_holder : Form1->Edit1);
        }
        return 0;
    case WM_SETFOCUS:
        // The window itself takes no keys: its control does.
        if (Form1 != nullptr) {
            SetFocus(IsControlOf(handle, g_focus_holder) ? g_focus_holder : Form1->Edit1);
        }
        return 0;
    case WM_CLOSE:
        CloseForm();
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ENDSESSION:
        // The session ends: Windows may end the process as soon as this
        // returns, so the program ends here, in order and with code 0.
        if (wparam) rt::Halt();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(handle, message, wparam, lparam);
}

void RegisterForm1Class(HINSTANCE instance) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = Form1Procedure;
    window_class.hInstance = instance;
    // The application's icon from the resources, in the title bar and the
    // taskbar; the system's where the resource is missing.
    window_class.hIcon = LoadIconW(instance, L"MAINICON");
    if (window_class.hIcon == nullptr) window_class.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    window_class.hIconSm = static_cast<HICON>(
        LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                   GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    window_class.lpszClassName = kWindowClass;
    RegisterClassExW(&window_class);
}

std::wstring TextOf(HWND control) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)), L'\0');
    if (!text.empty()) {
        const int copied = GetWindowTextW(control, text.data(), static_cast<int>(text.size()) + 1);
        text.resize(static_cast<std::size_t>(copied));
    }
    return text;
}

}  // namespace

void TForm1::Button2Click() { CloseForm(); }

void TForm1::FormCreate() {
    SetWindowTextW(Edit1, L"");
    SetWindowTextW(Edit2, L"");
    SetWindowTextW(Memo1, L"");
    window::AppendLine(Memo1, window::WideText(form::kPromptLine));
}

void TForm1::CalcButtonClick() {
    // The fields' UTF-16 as UTF-8 for the command; the wide copies go
    // before the calculation, so that a pasted megabyte is held twice at
    // most.
    const std::string chi = window::Utf8FromWide(TextOf(Edit1));
    const std::string df = window::Utf8FromWide(TextOf(Edit2));
    const std::string line = command::Calculate(chi, df);
    window::AppendLine(Memo1, window::WideFromUtf8(line));
}

namespace window {

void CreateForm1(HINSTANCE instance) {
    RegisterForm1Class(instance);
    Form1 = new TForm1;
    // The designed place and the outer size, frame and title bar included.
    const form::Rect& designed = form::kFormDesigned;
    HWND form_window =
        CreateWindowExW(0, kWindowClass, WideText(form::kFormCaption).c_str(),
                        WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, designed.left, designed.top,
                        designed.width, designed.height, nullptr, nullptr, instance, nullptr);
    Form1->Handle = form_window;

    HDC screen = GetDC(nullptr);
    const int character_height = CharacterHeightAt(GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
    g_font = CreateWindowFont(character_height);

    Form1->Label1 = MakeLabel(form_window, form::kLabel1, kLabel1Id, character_height);
    Form1->Edit1 = MakeField(form_window, form::kEdit1, kEdit1Id, character_height);
    Form1->Label2 = MakeLabel(form_window, form::kLabel2, kLabel2Id, character_height);
    Form1->Edit2 = MakeField(form_window, form::kEdit2, kEdit2Id, character_height);
    Form1->Memo1 = MakeLog(form_window, character_height);
    Form1->CalcButton = MakeButton(form_window, form::kCalcButton, kCalcButtonId, character_height);
    Form1->Button2 = MakeButton(form_window, form::kButton2, kButton2Id, character_height);
    SetTabOrder({Form1->Edit1, Form1->Edit2, Form1->Memo1, Form1->CalcButton, Form1->Button2},
                {Form1->Edit1, Form1->Edit2});
    SetScrolledExtent(form_window, ControlsExtent(form_window));
    // Creating the windows may have loaded code that changes the
    // floating-point settings.
    rt::SetFloatingPointDefaults();

    RunReportingErrors([] { Form1->FormCreate(); });
}

void DestroyForm1() {
    if (Form1 == nullptr) return;
    DestroyWindow(Form1->Handle);
    delete Form1;
    Form1 = nullptr;
    DeleteObject(g_font);
    g_font = nullptr;
}

}  // namespace window
