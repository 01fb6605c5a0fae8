#include "windows/window/main_window.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "command/calculation.h"
#include "form/form_design.h"
#include "form/label_place.h"
#include "form/layout_scale.h"
#include "form/window_placement.h"
#include "runtime/fpu_control.h"
#include "runtime/program_end.h"
#include "windows/window/auto_scroll.h"
#include "windows/window/dialog_keys.h"
#include "windows/window/error_display.h"
#include "windows/window/form_text.h"
#include "windows/window/log_append.h"
#include "windows/window/screen_dpi.h"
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

// Created at no place: LayOut gives each control its place, size and font.
HWND MakeControl(HWND form_window, const wchar_t* window_class, std::u16string_view text,
                 DWORD style, DWORD extended_style, int id) {
    return CreateWindowExW(extended_style, window_class, window::WideText(text).c_str(),
                           WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, form_window,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleW(nullptr), nullptr);
}

HWND MakeLabel(HWND form_window, const form::ControlDesign& design, int id) {
    return MakeControl(form_window, L"STATIC", design.caption, SS_LEFT, 0, id);
}

// A field as the designer made it: its name as its text, no length limit.
HWND MakeField(HWND form_window, const form::ControlDesign& design, int id) {
    HWND field = MakeControl(form_window, L"EDIT", design.caption,
                             WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, id);
    SendMessageW(field, EM_LIMITTEXT, 0, 0);
    return field;
}

// The log: editable, word wrap (no horizontal scrolling), no scroll bars,
// Enter a line break, no length limit.
HWND MakeLog(HWND form_window) {
    HWND log = MakeControl(form_window, L"EDIT", form::kMemo1.caption,
                           WS_TABSTOP | ES_LEFT | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
                           WS_EX_CLIENTEDGE, kMemo1Id);
    SendMessageW(log, EM_LIMITTEXT, 0, 0);
    return log;
}

HWND MakeButton(HWND form_window, const form::ControlDesign& design, int id) {
    return MakeControl(form_window, L"BUTTON", design.caption, WS_TABSTOP | BS_PUSHBUTTON, 0, id);
}

// A label's caption drawn in `dc`'s font: its width and height.
SIZE CaptionExtent(HDC dc, std::u16string_view caption) {
    const std::wstring text = window::WideText(caption);
    RECT extent = {0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), -1, &extent, DT_CALCRECT | DT_SINGLELINE | DT_NOCLIP);
    return {extent.right, extent.bottom};
}

// The window's font for `dpi` on every control, and each control at its
// designed place scaled to that dpi and to the font's character height
// (form::ScaleToScreen); the labels as large as their captions in the font,
// kept off their fields. The part of the client area scrolled out of view
// stays out of view.
void LayOut(HWND form_window, int dpi) {
    HDC dc = GetDC(form_window);
    const int designed_height = form::TextHeightAt(dpi);
    HFONT font = window::CreateWindowFont(window::WindowFace(dc), designed_height);
    const int text_height = window::CharacterHeightOf(dc, font, designed_height);
    const auto scaled = [&](const form::Rect& designed) {
        return form::ScaleToScreen(designed, dpi, text_height);
    };
    const form::Rect edit1 = scaled(form::kEdit1.designed);
    const form::Rect edit2 = scaled(form::kEdit2.designed);
    const int label_gap = form::ScaleToScreen(form::kLabelGap, dpi, text_height);
    HGDIOBJ old_font = SelectObject(dc, font);
    const auto label = [&](const form::ControlDesign& design, const form::Rect& field) {
        const form::Rect corner = scaled(design.designed);
        const SIZE extent = CaptionExtent(dc, design.caption);
        return form::Rect{form::LabelLeft(corner.left, extent.cx, field.left, label_gap),
                          corner.top, extent.cx, extent.cy};
    };
    const std::pair<HWND, form::Rect> places[] = {
        {Form1->Label1, label(form::kLabel1, edit1)},
        {Form1->Edit1, edit1},
        {Form1->Label2, label(form::kLabel2, edit2)},
        {Form1->Edit2, edit2},
        {Form1->Memo1, scaled(form::kMemo1.designed)},
        {Form1->CalcButton, scaled(form::kCalcButton.designed)},
        {Form1->Button2, scaled(form::kButton2.designed)},
    };
    SelectObject(dc, old_font);
    ReleaseDC(form_window, dc);

    const POINT scrolled = window::ScrollPosition(form_window);
    SIZE extent = {0, 0};
    for (const auto& [control, place] : places) {
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        SetWindowPos(control, nullptr, place.left - scrolled.x, place.top - scrolled.y, place.width,
                     place.height, SWP_NOZORDER | SWP_NOACTIVATE);
        extent.cx = std::max<LONG>(extent.cx, place.left + place.width);
        extent.cy = std::max<LONG>(extent.cy, place.top + place.height);
    }
    // The controls hold the new font now; the old one can go.
    if (g_font != nullptr) DeleteObject(g_font);
    g_font = font;
    window::SetScrolledExtent(form_window, extent);
    // The window clips its children: they are redrawn in their new font too.
    RedrawWindow(form_window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// The window's designed place and outer size on a screen of `dpi`, inside
// the free area of the monitor it falls on.
form::Rect OuterPlace(int dpi) {
    const form::Rect wanted =
        form::ScaleToScreen(form::kFormDesigned, dpi, form::TextHeightAt(dpi));
    return form::FitToArea(wanted, window::WorkAreaAt(wanted));
}

bool IsControlOf(HWND form_window, HWND window) {
    return window != nullptr && IsChild(form_window, window);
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
    case window::kDpiChangedMessage: {
        // Moved to a monitor of another resolution: the size Windows
        // suggests for it, and the layout for the new dpi.
        const auto& suggested = *reinterpret_cast<const RECT*>(lparam);
        SetWindowPos(handle, nullptr, suggested.left, suggested.top,
                     suggested.right - suggested.left, suggested.bottom - suggested.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        if (Form1 != nullptr) LayOut(handle, HIWORD(wparam));
        return 0;
    }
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
    // The designed place and outer size, frame and title bar included, in
    // pixels of a 96-dpi screen: grown with the screen's dpi, as Windows
    // would stretch a window made for 96 dpi, but drawn sharp.
    const int system_dpi = SystemDpi();
    const form::Rect outer = OuterPlace(system_dpi);
    HWND form_window =
        CreateWindowExW(0, kWindowClass, WideText(form::kFormCaption).c_str(),
                        WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, outer.left, outer.top, outer.width,
                        outer.height, nullptr, nullptr, instance, nullptr);
    Form1->Handle = form_window;

    Form1->Label1 = MakeLabel(form_window, form::kLabel1, kLabel1Id);
    Form1->Edit1 = MakeField(form_window, form::kEdit1, kEdit1Id);
    Form1->Label2 = MakeLabel(form_window, form::kLabel2, kLabel2Id);
    Form1->Edit2 = MakeField(form_window, form::kEdit2, kEdit2Id);
    Form1->Memo1 = MakeLog(form_window);
    Form1->CalcButton = MakeButton(form_window, form::kCalcButton, kCalcButtonId);
    Form1->Button2 = MakeButton(form_window, form::kButton2, kButton2Id);
    // A window that falls on a monitor of another resolution than the
    // primary one takes that monitor's.
    const int dpi = DpiOf(form_window);
    if (dpi != system_dpi) {
        const form::Rect place = OuterPlace(dpi);
        SetWindowPos(form_window, nullptr, place.left, place.top, place.width, place.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    LayOut(form_window, dpi);
    SetTabOrder({Form1->Edit1, Form1->Edit2, Form1->Memo1, Form1->CalcButton, Form1->Button2},
                {Form1->Edit1, Form1->Edit2});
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
