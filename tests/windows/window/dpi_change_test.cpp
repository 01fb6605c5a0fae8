// The window moved between monitors of different resolutions, in the
// program's own process: WM_DPICHANGED with the new dpi and the frame
// Windows suggests, as Windows sends it (the message's rectangle cannot be
// sent from another process). Under Wine every monitor has one resolution,
// so the message is sent here. Back at 96 dpi everything is as it was, also
// after the window was scrolled at the larger scale.
//   dpi_change_test.exe
// Prints "passed: dpi_change" and exits 0, or prints what failed and exits 1.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "runtime/start_up.h"
#include "windows/window/main_window.h"

namespace {

std::string Describe(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " +
           std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top);
}

std::vector<HWND> Controls() {
    return {Form1->Label1, Form1->Edit1,      Form1->Label2, Form1->Edit2,
            Form1->Memo1,  Form1->CalcButton, Form1->Button2};
}

RECT ClientRect(HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, Form1->Handle, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

RECT Frame() {
    RECT rect;
    GetWindowRect(Form1->Handle, &rect);
    return rect;
}

LONG FontHeight(HWND control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof(font),
               &font);
    return font.lfHeight;
}

void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

void ChangeDpi(int dpi, RECT suggested) {
    SendMessageW(Form1->Handle, 0x02E0 /* WM_DPICHANGED */, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));
    Pump();
}

bool Scrolls() { return (GetWindowLongW(Form1->Handle, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL)); }

std::vector<std::string> g_failures;

void Check(bool condition, const std::string& message) {
    if (!condition) g_failures.push_back(message);
}

}  // namespace

int wmain() {
    rt::StartUp();
    window::CreateForm1(GetModuleHandleW(nullptr));
    ShowWindow(Form1->Handle, SW_SHOWNORMAL);
    Pump();
    const RECT frame = Frame();
    std::vector<RECT> designed;
    for (HWND control : Controls()) designed.push_back(ClientRect(control));
    Check(FontHeight(Form1->Edit1) == -12, "the font at start is not 12 pixels high");

    // To a monitor at 200%: the suggested frame, everything twice as large.
    const RECT doubled = {frame.left, frame.top, frame.left + 1392, frame.top + 960};
    ChangeDpi(192, doubled);
    const RECT at_192 = Frame();
    Check(EqualRect(&at_192, &doubled) != FALSE, "the frame at 192 dpi is " + Describe(at_192));
    // The fields, the log and the buttons; the labels follow their captions.
    for (std::size_t i : {1, 3, 4, 5, 6}) {
        const RECT rect = ClientRect(Controls()[i]);
        const RECT& old = designed[i];
        const RECT expected = {old.left * 2, old.top * 2, old.right * 2, old.bottom * 2};
        Check(EqualRect(&rect, &expected) != FALSE,
              "control " + std::to_string(i) + " at 192 dpi is at " + Describe(rect));
    }
    for (std::size_t i : {0, 2}) {
        const RECT label = ClientRect(Controls()[i]);
        Check(label.left == designed[i].left * 2 && label.top == designed[i].top * 2 &&
                  label.right <= ClientRect(Controls()[i + 1]).left,
              "label " + std::to_string(i) + " at 192 dpi is at " + Describe(label));
    }
    for (HWND control : Controls()) {
        Check(FontHeight(control) == -24, "a control's font at 192 dpi is not 24 pixels high");
    }
    Check(!Scrolls(), "scroll bars at 192 dpi in the suggested frame");

    // Smaller than its controls and scrolled to the far corner, then back to
    // 96 dpi in the first frame: the designed places again, nothing scrolled.
    SetWindowPos(Form1->Handle, nullptr, 0, 0, 500, 400, SWP_NOMOVE | SWP_NOZORDER);
    SendMessageW(Form1->Handle, WM_HSCROLL, SB_BOTTOM, 0);
    SendMessageW(Form1->Handle, WM_VSCROLL, SB_BOTTOM, 0);
    Pump();
    Check(Scrolls() && ClientRect(Form1->Edit1).left < designed[1].left * 2,
          "the small window did not scroll");
    ChangeDpi(96, frame);
    const RECT back = Frame();
    Check(EqualRect(&back, &frame) != FALSE, "the frame back at 96 dpi is " + Describe(back));
    for (std::size_t i = 0; i < designed.size(); ++i) {
        const RECT rect = ClientRect(Controls()[i]);
        Check(EqualRect(&rect, &designed[i]) != FALSE,
              "control " + std::to_string(i) + " back at 96 dpi is at " + Describe(rect) +
                  ", at start " + Describe(designed[i]));
    }
    Check(FontHeight(Form1->Memo1) == -12, "the font back at 96 dpi is not 12 pixels high");
    Check(!Scrolls(), "scroll bars back at 96 dpi");

    window::DestroyForm1();
    for (const std::string& failure : g_failures)
        std::printf("FAILED dpi_change: %s\n", failure.c_str());
    if (g_failures.empty()) std::printf("passed: dpi_change\n");
    std::fflush(stdout);
    return g_failures.empty() ? 0 : 1;
}
