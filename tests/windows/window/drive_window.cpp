// Drives the Windows calculator from outside, as a user and the system
// would: starts chisq-calc.exe, finds its window with FindWindow, sets the
// fields with WM_SETTEXT, presses buttons with BM_CLICK and keys with
// SendInput, reads the log with WM_GETTEXT, finds the error box (class
// #32770) and checks its text, caption and icon, and checks the exit code.
//
//   drive_window.exe --program chisq-calc.exe
//                    [--low-count-limit-program ...] [--settings-seam-program ...]
//                    SCENARIO
//   drive_window.exe --program chisq-calc.exe measure_paste [RUNS [KIB...]]
//
// Prints "passed: SCENARIO" and exits 0, or prints what failed and exits 1.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr auto kStepTimeout = 30s;

const std::wstring kPrompt =
    L"カイジジョウの値とジュウドの値を設定して「Calc」ボタンをクリックして下さい";

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Utf8(std::wstring_view text) {
    if (text.empty()) return {};
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                          nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), bytes,
                        nullptr, nullptr);
    return utf8;
}

// A long text in a failure report: its length and its two ends.
std::string Shown(const std::wstring& text) {
    if (text.size() <= 400) return "\"" + Utf8(text) + "\"";
    return "\"" + Utf8(text.substr(0, 150)) + "...\" (" + std::to_string(text.size()) +
           " characters) \"..." + Utf8(text.substr(text.size() - 150)) + "\"";
}

void Check(bool condition, const std::string& message) {
    if (!condition) throw Failure(message);
}

template <typename T>
T WaitUntil(const std::string& what, const std::function<T()>& probe,
            std::chrono::milliseconds timeout = kStepTimeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (T value = probe()) return value;
        if (std::chrono::steady_clock::now() > deadline)
            throw Failure("timed out waiting for " + what);
        std::this_thread::sleep_for(10ms);
    }
}

void WaitFor(const std::string& what, const std::function<bool()>& probe) {
    WaitUntil<bool>(what, probe);
}

// --- messages to another process's windows ---------------------------------
LRESULT Send(HWND window, UINT message, WPARAM wparam = 0, LPARAM lparam = 0) {
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, message, wparam, lparam, SMTO_NORMAL, 60000, &result)) {
        throw Failure("message " + std::to_string(message) + " was not answered");
    }
    return static_cast<LRESULT>(result);
}

std::wstring TextOf(HWND window) {
    const auto length = static_cast<std::size_t>(Send(window, WM_GETTEXTLENGTH));
    std::wstring text(length + 1, L'\0');
    const auto copied = static_cast<std::size_t>(
        Send(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    text.resize(std::min(copied, length));
    return text;
}

void SetText(HWND window, const std::wstring& text) {
    Send(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// A button pressed as BM_CLICK does it; posted, because a click that opens
// an error box returns only when the box is gone.
void Press(HWND button) { PostMessageW(button, BM_CLICK, 0, 0); }

// --- keyboard and mouse ----------------------------------------------------
void SendKeys(std::vector<INPUT> inputs) {
    const UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Check(sent == inputs.size(), "SendInput sent " + std::to_string(sent) + " events");
    std::this_thread::sleep_for(50ms);
}

INPUT KeyEvent(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// Presses `key` with the modifier keys held.
void Key(WORD key, std::initializer_list<WORD> modifiers = {}) {
    std::vector<INPUT> inputs;
    for (WORD modifier : modifiers) inputs.push_back(KeyEvent(modifier, false));
    inputs.push_back(KeyEvent(key, false));
    inputs.push_back(KeyEvent(key, true));
    for (WORD modifier : modifiers) inputs.push_back(KeyEvent(modifier, true));
    SendKeys(inputs);
}

void Type(const std::wstring& text) {
    std::vector<INPUT> inputs;
    for (wchar_t c : text) {
        for (bool up : {false, true}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wScan = c;
            input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
            inputs.push_back(input);
        }
    }
    SendKeys(inputs);
}

// A mouse event at `screen`: the move to it and `buttons` (0 for a plain
// move) in one input, so that a button acts where it is meant to. Under a
// Wine virtual desktop a move sent alone can be undone for a moment: the X
// pointer's motion from before it (Xvfb starts it in the middle of the
// screen) may still be on its way and set the cursor back, and a press sent
// in that moment lands wherever the old position is.
void MouseAt(POINT screen, DWORD buttons) {
    // Absolute positions run from 0 to 65535 across the primary screen.
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(screen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons;
    SendKeys({input});
}

// --- the program -------------------------------------------------------------
struct StartOptions {
    enum class Output { kInherited, kNone, kFile } output = Output::kInherited;
    HANDLE file = nullptr;
    WORD show_command = SW_SHOWNORMAL;
};

class Calculator {
public:
    HWND form = nullptr;
    HWND label1 = nullptr, edit1 = nullptr, label2 = nullptr, edit2 = nullptr;
    HWND memo1 = nullptr, calc_button = nullptr, button2 = nullptr;
    PROCESS_INFORMATION process{};

    explicit Calculator(const std::wstring& program, StartOptions options = {}) {
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = options.show_command;
        BOOL inherit = FALSE;
        if (options.output != StartOptions::Output::kInherited) {
            // No standard handles at all, or only standard output, to a file.
            startup.dwFlags |= STARTF_USESTDHANDLES;
            startup.hStdOutput = options.file;
            inherit = options.file != nullptr;
        }
        std::wstring command_line = L"\"" + program + L"\"";
        Check(CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, inherit,
                             options.output == StartOptions::Output::kNone ? DETACHED_PROCESS : 0,
                             nullptr, nullptr, &startup, &process),
              "cannot start " + Utf8(program) + ", error " + std::to_string(GetLastError()));
        form = WaitUntil<HWND>("the window Form1", [this] { return FindForm(); });
        std::vector<HWND> controls;
        EnumChildWindows(
            form,
            [](HWND child, LPARAM found) {
                if (GetParent(child) ==
                    reinterpret_cast<HWND>(reinterpret_cast<std::vector<HWND>*>(found)->front())) {
                    reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&(controls = {form})));
        controls.erase(controls.begin());
        Check(controls.size() == 7, "Form1 has " + std::to_string(controls.size()) + " controls");
        label1 = controls[0], edit1 = controls[1], label2 = controls[2], edit2 = controls[3];
        memo1 = controls[4], calc_button = controls[5], button2 = controls[6];
    }

    ~Calculator() {
        if (process.hProcess == nullptr) return;
        if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(process.hProcess, 99);
            WaitForSingleObject(process.hProcess, 5000);
        }
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }

    HWND FindForm() const {
        HWND found = nullptr;
        while ((found = FindWindowExW(nullptr, found, nullptr, L"Form1")) != nullptr) {
            DWORD owner = 0;
            GetWindowThreadProcessId(found, &owner);
            if (owner == process.dwProcessId && IsWindowVisible(found)) return found;
        }
        return nullptr;
    }

    bool Running() const { return WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT; }

    DWORD ExitCode() const {
        Check(WaitForSingleObject(process.hProcess, 30000) == WAIT_OBJECT_0,
              "the program is still running");
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        return code;
    }

    // The window that has the mouse captured in the program, if any.
    HWND Capture() const {
        GUITHREADINFO info{};
        info.cbSize = sizeof(info);
        if (!GetGUIThreadInfo(process.dwThreadId, &info)) return nullptr;
        return info.hwndCapture;
    }

    HWND Focus() const {
        GUITHREADINFO info{};
        info.cbSize = sizeof(info);
        if (!GetGUIThreadInfo(process.dwThreadId, &info)) return nullptr;
        return info.hwndFocus;
    }

    void WaitFocus(HWND control, const std::string& name) {
        WaitFor("the focus on " + name, [&] { return Focus() == control; });
    }

    // Brings the window to the front, so that keys reach it.
    void Activate() {
        SetForegroundWindow(form);
        WaitFor("Form1 in front", [&] { return GetForegroundWindow() == form; });
    }

    std::wstring Log() const { return TextOf(memo1); }

    void WaitLog(const std::wstring& expected, const std::string& when) {
        try {
            WaitFor("the log " + when, [&] { return Log() == expected; });
        } catch (const Failure&) {
            throw Failure("log " + when + ": " + Shown(Log()) + ", expected " + Shown(expected));
        }
    }

    // The error box the program shows, once it is up.
    HWND ErrorBox() const {
        return WaitUntil<HWND>("the error box", [this] { return FindBox(); });
    }

    HWND FindBox() const {
        struct Search {
            DWORD process;
            std::vector<HWND> boxes;
        } search{process.dwProcessId, {}};
        EnumWindows(
            [](HWND window, LPARAM data) {
                auto* search = reinterpret_cast<Search*>(data);
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                if (owner == search->process && IsWindowVisible(window) &&
                    ClassOf(window) == L"#32770") {
                    search->boxes.push_back(window);
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        Check(search.boxes.size() <= 1, "more than one box is up");
        return search.boxes.empty() ? nullptr : search.boxes.front();
    }

    void WaitBoxGone() {
        WaitFor("the error box to close", [this] { return FindBox() == nullptr; });
    }
};

// The parts of a message box: its caption, its text, its icon and buttons.
struct BoxContents {
    std::wstring caption;
    std::wstring text;
    HICON icon = nullptr;
    HWND icon_control = nullptr;
    std::vector<HWND> buttons;
};

BoxContents ReadBox(HWND box) {
    BoxContents contents;
    contents.caption = TextOf(box);
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        const std::wstring kind = ClassOf(child);
        if (lstrcmpiW(kind.c_str(), L"Button") == 0) {
            if (IsWindowVisible(child)) contents.buttons.push_back(child);
        } else if (lstrcmpiW(kind.c_str(), L"Static") == 0) {
            if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
                contents.icon = reinterpret_cast<HICON>(Send(child, STM_GETICON));
                contents.icon_control = child;
            } else if (GetDlgCtrlID(child) == 0xFFFF) {
                contents.text = TextOf(child);
            }
        }
    }
    return contents;
}

// A copy of a part of the screen, `shown`, beside a canvas of the same
// size, `drawn`, on which a check draws what that part should show.
class ScreenBeside {
public:
    ScreenBeside(POINT corner, int width, int height) : width(width), height(height) {
        screen_ = GetDC(nullptr);
        shown = CreateCompatibleDC(screen_);
        drawn = CreateCompatibleDC(screen_);
        shown_bitmap_ = CreateCompatibleBitmap(screen_, width, height);
        drawn_bitmap_ = CreateCompatibleBitmap(screen_, width, height);
        SelectObject(shown, shown_bitmap_);
        SelectObject(drawn, drawn_bitmap_);
        BitBlt(shown, 0, 0, width, height, screen_, corner.x, corner.y, SRCCOPY);
    }
    ~ScreenBeside() {
        DeleteDC(shown);
        DeleteDC(drawn);
        DeleteObject(shown_bitmap_);
        DeleteObject(drawn_bitmap_);
        ReleaseDC(nullptr, screen_);
    }
    ScreenBeside(const ScreenBeside&) = delete;
    ScreenBeside& operator=(const ScreenBeside&) = delete;

    void FillDrawn(HBRUSH brush) const {
        const RECT all = {0, 0, width, height};
        FillRect(drawn, &all, brush);
    }

    const int width, height;
    HDC shown = nullptr, drawn = nullptr;

private:
    HDC screen_ = nullptr;
    HBITMAP shown_bitmap_ = nullptr, drawn_bitmap_ = nullptr;
};

// Whether `control` shows `icon` on screen. Icon handles are not shared
// between processes under Wine, so the pixels are compared with the icon
// drawn here on the control's background (its corner pixel).
bool ShowsIcon(HWND control, HICON icon) {
    const int width = GetSystemMetrics(SM_CXICON), height = GetSystemMetrics(SM_CYICON);
    RECT rect;
    GetWindowRect(control, &rect);
    const ScreenBeside pixels({rect.left, rect.top}, width, height);
    const COLORREF background = GetPixel(pixels.shown, 0, 0);
    HBRUSH brush = CreateSolidBrush(background);
    pixels.FillDrawn(brush);
    DeleteObject(brush);
    DrawIconEx(pixels.drawn, 0, 0, icon, width, height, 0, nullptr, DI_NORMAL);
    int differing = 0, inked = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const COLORREF pixel = GetPixel(pixels.shown, x, y);
            const COLORREF expected = GetPixel(pixels.drawn, x, y);
            const auto channel = [](COLORREF c, int shift) { return int((c >> shift) & 0xFF); };
            for (int shift : {0, 8, 16}) {
                if (std::abs(channel(pixel, shift) - channel(expected, shift)) > 2) {
                    ++differing;
                    break;
                }
            }
            inked += expected != background;
        }
    }
    return differing == 0 && inked > 0;
}

// Whether the window's title bar shows `icon` at the small icon size:
// somewhere near the corner of its system-menu area, every pixel that the
// icon covers (the same drawn on black and on white) as the icon has it.
bool TitleBarShows(HWND window, HICON icon) {
    RECT frame;
    GetWindowRect(window, &frame);
    POINT corner = {-1, -1};
    for (int y = frame.top; y < frame.top + 40 && corner.x < 0; ++y) {
        for (int x = frame.left; x < frame.left + 40; ++x) {
            if (Send(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTSYSMENU) {
                corner = {x, y};
                break;
            }
        }
    }
    if (corner.x < 0) return false;
    const int size = GetSystemMetrics(SM_CXSMICON);
    const int reach = 8;  // how far from the corner the icon may start
    HDC screen = GetDC(nullptr);
    HDC shown = CreateCompatibleDC(screen), on_black = CreateCompatibleDC(screen),
        on_white = CreateCompatibleDC(screen);
    HBITMAP bitmaps[3] = {CreateCompatibleBitmap(screen, size + reach, size + reach),
                          CreateCompatibleBitmap(screen, size, size),
                          CreateCompatibleBitmap(screen, size, size)};
    SelectObject(shown, bitmaps[0]);
    SelectObject(on_black, bitmaps[1]);
    SelectObject(on_white, bitmaps[2]);
    BitBlt(shown, 0, 0, size + reach, size + reach, screen, corner.x, corner.y, SRCCOPY);
    const RECT all = {0, 0, size, size};
    FillRect(on_black, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    FillRect(on_white, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawIconEx(on_black, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    DrawIconEx(on_white, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    bool found = false;
    for (int dy = 0; dy < reach && !found; ++dy) {
        for (int dx = 0; dx < reach && !found; ++dx) {
            int compared = 0;
            bool same = true;
            for (int y = 0; y < size && same; ++y) {
                for (int x = 0; x < size && same; ++x) {
                    const COLORREF pixel = GetPixel(on_black, x, y);
                    if (pixel != GetPixel(on_white, x, y)) continue;  // not opaque
                    ++compared;
                    same = GetPixel(shown, dx + x, dy + y) == pixel;
                }
            }
            found = same && compared > size * size / 4;
        }
    }
    DeleteDC(shown);
    DeleteDC(on_black);
    DeleteDC(on_white);
    for (HBITMAP bitmap : bitmaps) DeleteObject(bitmap);
    ReleaseDC(nullptr, screen);
    return found;
}

// The program's icon MAINICON at the small icon size, read from its file.
HICON ProgramIcon(const std::wstring& program) {
    HMODULE file = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    Check(file != nullptr, "cannot read the resources of " + Utf8(program));
    auto* icon =
        static_cast<HICON>(LoadImageW(file, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                      GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    Check(icon != nullptr, "the program has no icon MAINICON");
    return icon;
}

const std::wstring& Title() {
    static std::wstring title = L"chisq-calc";
    return title;
}

// Checks that the error box is up with `text` as the stop icon's box of the
// program's title, owned by the window which it disables, then presses OK.
void CheckErrorBoxAndPressOk(Calculator& calc, const std::wstring& text,
                             const std::wstring& caption = Title()) {
    HWND box = calc.ErrorBox();
    const BoxContents contents = ReadBox(box);
    Check(contents.caption == caption, "box caption " + Shown(contents.caption));
    Check(contents.text == text, "box text " + Shown(contents.text) + ", expected " + Shown(text));
    // The box may not have painted itself yet.
    Check(
        contents.icon != nullptr &&
            WaitUntil<bool>(
                "the stop icon",
                [&] { return ShowsIcon(contents.icon_control, LoadIconW(nullptr, IDI_HAND)); }, 5s),
        "the box does not show the stop icon");
    Check(contents.buttons.size() == 1 && TextOf(contents.buttons[0]) == L"OK" &&
              GetDlgCtrlID(contents.buttons[0]) == IDOK,
          "the box has other buttons than one OK");
    Check(GetWindow(box, GW_OWNER) == calc.form, "the window does not own the box");
    Check(!IsWindowEnabled(calc.form), "the window is enabled under the box");
    Press(contents.buttons[0]);
    calc.WaitBoxGone();
    WaitFor("the window enabled again", [&] { return IsWindowEnabled(calc.form) != FALSE; });
}

std::wstring ResultLine(const std::wstring& chi, const std::wstring& probability,
                        const std::wstring& df) {
    return L"Prob(カイジジョウ <=" + chi + L") =" + probability + L"     df = " + df;
}

std::wstring NotValid(const std::wstring& text, const std::wstring& kind) {
    return L"'" + text + L"' is not a valid " + kind + L" value.";
}

struct Programs {
    std::wstring program;
    std::wstring low_count_limit;
    std::wstring settings_seam;
    std::wstring workdir;
};

void PutOnClipboard(const std::wstring& text) {
    Check(OpenClipboard(nullptr), "cannot open the clipboard");
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    std::copy_n(text.c_str(), text.size() + 1, static_cast<wchar_t*>(GlobalLock(memory)));
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

std::wstring ClipboardText() {
    std::wstring text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

// Ctrl+C in the box copies caption, the whole message and the button. The
// keys go to the window in front: the box is visible a moment before it is
// activated, longer on a program's first start in a new prefix.
void CheckBoxCopies(HWND box, const std::wstring& message) {
    const std::wstring rule = L"---------------------------\r\n";
    const std::wstring expected =
        rule + Title() + L"\r\n" + rule + message + L"\r\n" + rule + L"OK   \r\n" + rule;
    WaitFor("the error box in front", [&] { return GetForegroundWindow() == box; });
    Key('C', {VK_CONTROL});
    try {
        WaitFor("the box's text on the clipboard", [&] { return ClipboardText() == expected; });
    } catch (const Failure&) {
        throw Failure("Ctrl+C in the box copied " + Shown(ClipboardText()));
    }
}

// --- scenarios ---------------------------------------------------------------
// Client-area rectangle of a control.
RECT ClientRect(HWND form, HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::string Describe(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " +
           std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top);
}

void ScenarioOpens(const Programs& programs) {
    Calculator calc(programs.program);
    RECT frame;
    GetWindowRect(calc.form, &frame);
    Check(frame.left == 192 && frame.top == 114 && frame.right - frame.left == 696 &&
              frame.bottom - frame.top == 480,
          "frame at " + Describe(frame));
    Check(TextOf(calc.form) == L"Form1", "caption " + Shown(TextOf(calc.form)));
    calc.Activate();
    Check(WaitUntil<bool>(
              "the icon in the title bar",
              [&] { return TitleBarShows(calc.form, ProgramIcon(programs.program)); }, 5s),
          "the title bar does not show the program's icon");

    // The controls in the order they are declared, with their designed
    // places and sizes; the labels as wide as their captions.
    struct Expected {
        HWND control;
        const wchar_t* kind;
        RECT rect;
    };
    const Expected controls[] = {
        {calc.label1, L"Static", {128, 56, 128 + 75, 56 + 12}},
        {calc.edit1, L"Edit", {208, 56, 208 + 121, 56 + 20}},
        {calc.label2, L"Static", {144, 88, 144 + 54, 88 + 12}},
        {calc.edit2, L"Edit", {208, 88, 208 + 121, 88 + 20}},
        {calc.memo1, L"Edit", {40, 144, 40 + 449, 144 + 257}},
        {calc.calc_button, L"Button", {544, 120, 544 + 75, 120 + 25}},
        {calc.button2, L"Button", {544, 264, 544 + 75, 264 + 25}},
    };
    for (const Expected& expected : controls) {
        const RECT rect = ClientRect(calc.form, expected.control);
        Check(lstrcmpiW(ClassOf(expected.control).c_str(), expected.kind) == 0,
              "a control of class " + Utf8(ClassOf(expected.control)));
        const bool is_label = expected.control == calc.label1 || expected.control == calc.label2;
        // A label is as large as its caption in the font in use: the
        // designed face's metrics are not IPAPGothic's to the pixel, but a
        // proportional gothic keeps it within a few pixels and left of its
        // field (the monospaced IPAGothic would run into it).
        const bool label_fits =
            rect.left == expected.rect.left && rect.top == expected.rect.top &&
            std::abs((rect.right - rect.left) - (expected.rect.right - expected.rect.left)) <= 3 &&
            std::abs(rect.bottom - expected.rect.bottom) <= 2 && rect.right <= 208;
        Check(is_label ? label_fits : EqualRect(&rect, &expected.rect) != FALSE,
              Utf8(ClassOf(expected.control)) + " \"" + Utf8(TextOf(expected.control)) + "\" at " +
                  Describe(rect) + ", designed " + Describe(expected.rect));
    }
    Check(TextOf(calc.label1) == L"カイジジョウ = " && TextOf(calc.label2) == L"ジュウド = ",
          "label captions " + Shown(TextOf(calc.label1)) + " " + Shown(TextOf(calc.label2)));
    Check(TextOf(calc.calc_button) == L"Calc" && TextOf(calc.button2) == L"Close",
          "button captions");

    // The fields empty, the log holding the prompt line.
    Check(TextOf(calc.edit1).empty() && TextOf(calc.edit2).empty(), "the fields are not empty");
    Check(calc.Log() == kPrompt + L"\r\n", "log at start: " + Shown(calc.Log()));

    // The log: editable, wrapping, no scroll bars, Enter a line break.
    const LONG log_style = GetWindowLongW(calc.memo1, GWL_STYLE);
    Check((log_style & ES_MULTILINE) && (log_style & ES_WANTRETURN) && !(log_style & ES_READONLY) &&
              !(log_style & ES_AUTOHSCROLL) && !(log_style & (WS_HSCROLL | WS_VSCROLL)),
          "the log's style " + std::to_string(log_style));
    // Texts of any length.
    for (HWND field : {calc.edit1, calc.edit2}) {
        Check(Send(field, EM_GETLIMITTEXT) == 0x7FFFFFFE,
              "a field's length limit is " + std::to_string(Send(field, EM_GETLIMITTEXT)));
    }
    Check(static_cast<DWORD>(Send(calc.memo1, EM_GETLIMITTEXT)) == 0xFFFFFFFF,
          "the log's length limit is " + std::to_string(Send(calc.memo1, EM_GETLIMITTEXT)));

    // The focus in Edit1: typing lands there.
    calc.WaitFocus(calc.edit1, "Edit1");
    calc.Activate();
    Type(L"12");
    WaitFor("typing to reach Edit1", [&] { return TextOf(calc.edit1) == L"12"; });
    Press(calc.button2);
    Check(calc.ExitCode() == 0, "exit code after Close");
}

void ScenarioCalculates(const Programs& programs) {
    Calculator calc(programs.program);
    calc.Activate();
    calc.WaitFocus(calc.edit1, "Edit1");
    Type(L"3.841459");
    Key(VK_TAB);
    calc.WaitFocus(calc.edit2, "Edit2 after Tab");
    Type(L"1");
    Key(VK_RETURN);  // Enter in a field starts nothing
    Key(VK_ESCAPE);  // nor does Esc close anything
    Press(calc.calc_button);
    const std::wstring line = ResultLine(L"3.8415", L"0.950", L"1");
    calc.WaitLog(kPrompt + L"\r\n" + line + L"\r\n", "after Calc");
    // ... but Enter on the focused button calculates.
    calc.WaitFocus(calc.calc_button, "Calc after its click");
    Key(VK_RETURN);
    std::wstring expected = kPrompt + L"\r\n" + line + L"\r\n" + line + L"\r\n";
    calc.WaitLog(expected, "after Enter on Calc");

    // Text typed at the end of the log stays; the next line starts after it.
    Key(VK_TAB, {VK_SHIFT});
    calc.WaitFocus(calc.memo1, "Memo1 after Shift+Tab from Calc");
    Key(VK_END, {VK_CONTROL});
    Type(L"note");
    SetText(calc.edit1, L" 10 ");
    SetText(calc.edit2, L"$A");
    Key(VK_TAB);  // Memo1 -> Calc: Tab leaves the log
    calc.WaitFocus(calc.calc_button, "Calc after Tab from Memo1");
    Key(VK_SPACE);
    expected += L"note\r\n" + ResultLine(L"10.0000", L"0.560", L"10");
    calc.WaitLog(expected, "after typing into it");
    DWORD start = 0, end = 0;
    Send(calc.memo1, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    Check(start == expected.size() && end == expected.size(), "the log's caret is not at its end");
    Check(calc.Running(), "the program ended");
}

void ScenarioTabOrder(const Programs& programs) {
    Calculator calc(programs.program);
    calc.Activate();
    calc.WaitFocus(calc.edit1, "Edit1");
    SetText(calc.edit2, L"123");
    const std::pair<HWND, const char*> order[] = {
        {calc.edit2, "Edit2"},     {calc.memo1, "Memo1"}, {calc.calc_button, "CalcButton"},
        {calc.button2, "Button2"}, {calc.edit1, "Edit1"},
    };
    for (const auto& [control, name] : order) {
        Key(VK_TAB);
        calc.WaitFocus(control, std::string(name) + " after Tab");
        if (control == calc.edit2) {
            // Entered by Tab: its whole text selected.
            DWORD start = 1, end = 0;
            Send(calc.edit2, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
            Check(start == 0 && end == 3, "Edit2 entered by Tab: its text is not selected");
        }
    }
    for (auto at = std::rbegin(order) + 1; at != std::rend(order); ++at) {
        Key(VK_TAB, {VK_SHIFT});
        calc.WaitFocus(at->first, std::string(at->second) + " after Shift+Tab");
    }
    Check(calc.Log() == kPrompt + L"\r\n", "Tab through the log changed it");
}

void ScenarioErrorBox(const Programs& programs) {
    Calculator calc(programs.program);
    SetText(calc.edit1, L"カイ");
    SetText(calc.edit2, L"1");
    Press(calc.calc_button);
    CheckBoxCopies(calc.ErrorBox(), NotValid(L"カイ", L"floating point"));
    CheckErrorBoxAndPressOk(calc, NotValid(L"カイ", L"floating point"));
    // The focus is back on "Calc": Space runs the calculation once more.
    calc.WaitFocus(calc.calc_button, "Calc after OK");
    calc.Activate();
    Key(VK_SPACE);
    CheckErrorBoxAndPressOk(calc, NotValid(L"カイ", L"floating point"));

    // An arithmetic fault of the computation, and a field of the second kind.
    SetText(calc.edit1, L"310");
    SetText(calc.edit2, L"250");
    Press(calc.calc_button);
    CheckErrorBoxAndPressOk(calc, L"Floating point overflow.");
    SetText(calc.edit1, L"3.84");
    SetText(calc.edit2, L"5 ");
    Press(calc.calc_button);
    CheckErrorBoxAndPressOk(calc, NotValid(L"5 ", L"integer"));

    Check(calc.Log() == kPrompt + L"\r\n", "a failed calculation changed the log");
    Check(TextOf(calc.edit1) == L"3.84", "a failed calculation changed Edit1");
    Check(calc.Running(), "the program ended");
    Press(calc.button2);
    Check(calc.ExitCode() == 0, "exit code after Close");
}

// The program ends with code 0 and without a question.
void CheckEndsQuietly(Calculator& calc) {
    const DWORD code = calc.ExitCode();
    Check(code == 0, "exit code " + std::to_string(code));
}

void CloseByTitleBar(Calculator& calc) {
    // The close box is where the window itself says it is: the points of
    // the caption row that it reports as HTCLOSE; the click goes to their
    // middle.
    RECT frame;
    GetWindowRect(calc.form, &frame);
    RECT close_box = {frame.right, frame.bottom, frame.left - 1, frame.top - 1};
    for (int y = frame.top; y < frame.top + 40; ++y) {
        for (int x = frame.right - 1; x > frame.right - 80; --x) {
            if (Send(calc.form, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) {
                close_box.left = std::min<LONG>(close_box.left, x);
                close_box.right = std::max<LONG>(close_box.right, x);
                close_box.top = std::min<LONG>(close_box.top, y);
                close_box.bottom = std::max<LONG>(close_box.bottom, y);
            }
        }
    }
    Check(close_box.left <= close_box.right, "the window has no close box");
    calc.Activate();

    // As a hand does it: the pointer onto the box, the button down, the box
    // shown pressed, the button up. The press starts the window's tracking
    // loop, which holds the mouse captured until the release; a release
    // that came before the loop runs would be lost.
    const POINT middle = {(close_box.left + close_box.right) / 2,
                          (close_box.top + close_box.bottom) / 2};
    MouseAt(middle, 0);
    WaitFor("the pointer on the close box", [&] {
        POINT cursor{};
        return GetCursorPos(&cursor) && cursor.x == middle.x && cursor.y == middle.y;
    });
    MouseAt(middle, MOUSEEVENTF_LEFTDOWN);
    const HWND captured = WaitUntil<HWND>("the close box pressed", [&] { return calc.Capture(); });
    Check(captured == calc.form,
          "the press on the close box went to a " + Utf8(ClassOf(captured)) + " window instead");
    MouseAt(middle, MOUSEEVENTF_LEFTUP);
}

void ShowErrorBox(Calculator& calc) {
    SetText(calc.edit1, L"x");
    SetText(calc.edit2, L"1");
    Press(calc.calc_button);
    calc.ErrorBox();
}

std::function<void(const Programs&)> Closing(std::function<void(Calculator&)> how) {
    return [how](const Programs& programs) {
        Calculator calc(programs.program);
        how(calc);
        CheckEndsQuietly(calc);
    };
}

void ScenarioCloseRequestUnderBox(const Programs& programs) {
    Calculator calc(programs.program);
    ShowErrorBox(calc);
    PostMessageW(calc.form, WM_CLOSE, 0, 0);
    Check(WaitForSingleObject(calc.process.hProcess, 1000) == WAIT_TIMEOUT,
          "the close request under the box ended the program");
    Check(calc.FindBox() != nullptr, "the close request took the box away");
    Press(GetDlgItem(calc.ErrorBox(), IDOK));
    calc.WaitBoxGone();
    PostMessageW(calc.form, WM_CLOSE, 0, 0);
    CheckEndsQuietly(calc);
}

// What Windows sends every top-level window when the session ends.
void EndSession(Calculator& calc) {
    Check(Send(calc.form, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF) == TRUE,
          "the window refused the end of the session");
    DWORD_PTR ignored = 0;
    // The program may end before it answers.
    SendMessageTimeoutW(calc.form, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_NORMAL, 5000,
                        &ignored);
}

void ScenarioSessionEndUnderBox(const Programs& programs) {
    Calculator calc(programs.program);
    ShowErrorBox(calc);
    EndSession(calc);
    CheckEndsQuietly(calc);
}

void ScenarioNoStandardOutput(const Programs& programs) {
    // A window program started without a console has no standard handles:
    // the window works as ever...
    StartOptions options;
    options.output = StartOptions::Output::kNone;
    {
        Calculator calc(programs.program, options);
        SetText(calc.edit1, L"3.841459");
        SetText(calc.edit2, L"1");
        Press(calc.calc_button);
        calc.WaitLog(kPrompt + L"\r\n" + ResultLine(L"3.8415", L"0.950", L"1") + L"\r\n",
                     "after a calculation");
        Press(calc.button2);
        CheckEndsQuietly(calc);
    }
    // ... and the iteration-limit message, with nowhere to go, is an error.
    Calculator limited(programs.low_count_limit, options);
    Press(limited.calc_button);
    CheckErrorBoxAndPressOk(limited, L"I/O error 105.");
    Check(limited.Running(), "the program ended after the box");
    Press(limited.button2);
    CheckEndsQuietly(limited);
}

void ScenarioIterationLimitMessage(const Programs& programs) {
    const std::wstring path = programs.workdir + L"\\stdout.bin";
    SECURITY_ATTRIBUTES inheritable{sizeof(inheritable), nullptr, TRUE};
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inheritable,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    Check(file != INVALID_HANDLE_VALUE, "cannot create " + Utf8(path));
    StartOptions options;
    options.output = StartOptions::Output::kFile;
    options.file = file;
    {
        Calculator limited(programs.low_count_limit, options);
        CloseHandle(file);
        Press(limited.calc_button);
        CheckEndsQuietly(limited);
    }
    HANDLE written_file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    char buffer[256] = {};
    DWORD size = 0;
    ReadFile(written_file, buffer, sizeof(buffer), &size, nullptr);
    CloseHandle(written_file);
    const std::string written(buffer, size);
    // Nine spaces, the katakana words in code page 932, "  @1", CR LF.
    Check(size == 45 && written.starts_with(std::string(9, ' ') + "\x83\x4E\x83\x8A") &&
              written.ends_with("  @1\r\n"),
          "standard output holds " + std::to_string(size) + " bytes");
}

void ScenarioDecimalComma(const Programs& programs) {
    Calculator calc(programs.program);
    SetText(calc.edit1, L"3,841459");
    SetText(calc.edit2, L"1");
    Press(calc.calc_button);
    const std::wstring expected =
        kPrompt + L"\r\n" + ResultLine(L"3,8415", L"0,950", L"1") + L"\r\n";
    calc.WaitLog(expected, "after a calculation with a decimal comma");
    SetText(calc.edit1, L"3.84");
    Press(calc.calc_button);
    CheckErrorBoxAndPressOk(calc, NotValid(L"3.84", L"floating point"));
    Check(calc.Log() == expected, "the failed calculation changed the log");
    Press(calc.button2);
    CheckEndsQuietly(calc);
}

void ScenarioSettingsChange(const Programs& programs) {
    // The seam copy's separator reading takes turns: "." at start-up, then
    // ",", ".", ... at each reading after a settings change. Wine keeps
    // the locale of a process from its start, so a real change of the
    // user's settings cannot be seen here; the seam shows that both
    // announcements reach the reading.
    Calculator calc(programs.settings_seam);
    std::wstring expected = kPrompt + L"\r\n";
    const auto calculate = [&](const std::wstring& chi, const std::wstring& shown,
                               const std::wstring& probability) {
        SetText(calc.edit1, chi);
        SetText(calc.edit2, L"1");
        Press(calc.calc_button);
        expected += ResultLine(shown, probability, L"1") + L"\r\n";
        calc.WaitLog(expected, "after calculating " + Utf8(chi));
    };
    calculate(L"3.841459", L"3.8415", L"0.950");
    Send(calc.form, WM_WININICHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    calculate(L"3,841459", L"3,8415", L"0,950");
    Send(calc.form, RegisterWindowMessageW(L"TaskbarCreated"));
    calculate(L"3.841459", L"3.8415", L"0.950");
    Press(calc.button2);
    CheckEndsQuietly(calc);
}

void ScenarioApplicationTitle(const Programs& programs) {
    // The caption of the error box comes from the executable's name.
    const std::pair<const wchar_t*, const wchar_t*> names[] = {{L"SAMPLE.EXE", L"Sample"},
                                                               {L"my.tool.exe", L"my"}};
    for (const auto& [name, title] : names) {
        const std::wstring copy = programs.workdir + L"\\" + name;
        Check(CopyFileW(programs.program.c_str(), copy.c_str(), FALSE),
              "cannot copy the program to " + Utf8(copy));
        Calculator calc(copy);
        Press(calc.calc_button);
        CheckErrorBoxAndPressOk(calc, NotValid(L"", L"floating point"), title);
        Press(calc.button2);
        CheckEndsQuietly(calc);
    }
}

void ScenarioLongTexts(const Programs& programs) {
    Calculator calc(programs.program);
    // A paste into a field takes more than the 30,000 characters an edit
    // control takes by default, and the command gets all of it.
    const std::wstring long_text(40000, L'x');
    PutOnClipboard(long_text);
    PostMessageW(calc.edit1, WM_PASTE, 0, 0);
    try {
        WaitFor("the paste", [&] { return TextOf(calc.edit1) == long_text; });
    } catch (const Failure&) {
        throw Failure("Edit1 holds " + std::to_string(TextOf(calc.edit1).size()) +
                      " characters after the paste");
    }
    SetText(calc.edit2, L"1");
    Press(calc.calc_button);
    // The box shows the message's two ends and fits on the screen with its
    // OK button; Ctrl+C copies it whole.
    const std::wstring message = NotValid(long_text, L"floating point");
    HWND box = calc.ErrorBox();
    const std::wstring shown = ReadBox(box).text;
    // Lines break where the box would not wrap; without them, the two ends
    // and how much is left out between.
    std::wstring unbroken = shown;
    std::erase(unbroken, L'\n');
    const std::wstring expected_unbroken =
        message.substr(0, 150) + L"…(" + std::to_wstring(message.size() - 300) +
        L" characters left out)…" + message.substr(message.size() - 150);
    Check(unbroken == expected_unbroken, "the box shows " + Shown(shown));
    RECT rect;
    GetWindowRect(box, &rect);
    Check(rect.left >= 0 && rect.top >= 0 && rect.right <= GetSystemMetrics(SM_CXSCREEN) &&
              rect.bottom <= GetSystemMetrics(SM_CYSCREEN),
          "the box at " + Describe(rect) + " is larger than the screen");
    CheckBoxCopies(box, message);
    CheckErrorBoxAndPressOk(calc, shown);

    // So does the log; a line goes after text without a final line break,
    // the caret after it and the view scrolled to it.
    std::wstring log(40000, L'a');
    SetText(calc.memo1, log);
    SetText(calc.edit1, L"0.5");
    Press(calc.calc_button);
    log += L"\r\n" + ResultLine(L"0.5000", L"0.520", L"1");
    calc.WaitLog(log, "after a line appended to a long text");
    DWORD start = 0, end = 0;
    Send(calc.memo1, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    Check(start == log.size() && end == log.size(), "the log's caret is not at its end");
    const auto lines = static_cast<int>(Send(calc.memo1, EM_GETLINECOUNT));
    const auto first_visible = static_cast<int>(Send(calc.memo1, EM_GETFIRSTVISIBLELINE));
    const LRESULT last_char = Send(calc.memo1, EM_POSFROMCHAR, log.size() - 1);
    RECT client;
    GetClientRect(calc.memo1, &client);
    Check(lines > 1 && first_visible > 0 && last_char != -1 &&
              static_cast<short>(HIWORD(last_char)) < client.bottom,
          "the log's end is not in view: " + std::to_string(lines) + " lines, the first shown " +
              std::to_string(first_visible));
    Press(calc.button2);
    CheckEndsQuietly(calc);
}

void ScenarioSmallWindow(const Programs& programs) {
    // Smaller than its controls, the window shows scroll bars; the controls
    // stay where they are.
    Calculator calc(programs.program);
    const RECT before = ClientRect(calc.form, calc.button2);
    SetWindowPos(calc.form, nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER);
    WaitFor("scroll bars on the small window", [&] {
        return (GetWindowLongW(calc.form, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL)) ==
               (WS_HSCROLL | WS_VSCROLL);
    });
    const RECT after = ClientRect(calc.form, calc.button2);
    Check(EqualRect(&before, &after), "Button2 moved to " + Describe(after));
    SetWindowPos(calc.form, nullptr, 0, 0, 696, 480, SWP_NOMOVE | SWP_NOZORDER);
    WaitFor("no scroll bars at the designed size", [&] {
        return (GetWindowLongW(calc.form, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL)) == 0;
    });
    Press(calc.button2);
    CheckEndsQuietly(calc);
}

void ScenarioShowCommands(const Programs& programs) {
    StartOptions options;
    options.show_command = SW_SHOWMAXIMIZED;
    {
        Calculator calc(programs.program, options);
        WaitFor("the window maximised", [&] { return IsZoomed(calc.form) != FALSE; });
        Press(calc.button2);
        CheckEndsQuietly(calc);
    }
    options.show_command = SW_SHOWMINNOACTIVE;
    Calculator calc(programs.program, options);
    WaitFor("the window minimised", [&] { return IsIconic(calc.form) != FALSE; });
    ShowWindow(calc.form, SW_RESTORE);
    WaitFor("the window restored", [&] { return !IsIconic(calc.form) && !IsZoomed(calc.form); });
    RECT frame;
    GetWindowRect(calc.form, &frame);
    Check(frame.left == 192 && frame.top == 114, "restored at " + Describe(frame));
    Press(calc.button2);
    CheckEndsQuietly(calc);
}

// The screen's resolution for programs started from now on (Wine reads it
// as a process starts); the designed 96 again when this goes.
class ScreenResolution {
public:
    explicit ScreenResolution(DWORD dpi) { Set(dpi); }
    ~ScreenResolution() { Set(96); }

private:
    static void Set(DWORD dpi) {
        const std::pair<HKEY, const wchar_t*> keys[] = {
            {HKEY_CURRENT_USER, L"Control Panel\\Desktop"},
            {HKEY_CURRENT_CONFIG, L"Software\\Fonts"}};
        for (const auto& [root, path] : keys) {
            HKEY key = nullptr;
            if (RegCreateKeyExW(root, path, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) ==
                ERROR_SUCCESS) {
                RegSetValueExW(key, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi),
                               sizeof(dpi));
                RegCloseKey(key);
            }
        }
    }
};

// A designed length at `dpi`: dpi / 96 of it, halves rounded away from zero.
int AtDpi(int designed, int dpi) { return MulDiv(designed, dpi, 96); }

RECT Designed(int left, int top, int width, int height, int dpi) {
    return {AtDpi(left, dpi), AtDpi(top, dpi), AtDpi(left, dpi) + AtDpi(width, dpi),
            AtDpi(top, dpi) + AtDpi(height, dpi)};
}

// The Japanese font `face`, `height` pixels high, as the window asks for it.
HFONT JapaneseFont(const wchar_t* face, int height) {
    return CreateFontW(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, face);
}

// `text` drawn in `font`: its width and height.
SIZE TextExtent(HFONT font, const std::wstring& text) {
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font);
    RECT extent = {0, 0, 0, 0};
    DrawTextW(screen, text.c_str(), -1, &extent, DT_CALCRECT | DT_SINGLELINE | DT_NOCLIP);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    return {extent.right, extent.bottom};
}

// Whether `label` shows its caption exactly as `font` draws it at this
// resolution, pixel for pixel: drawn at the screen's own size, not at the
// designed one and stretched (which would blur it and change its size).
bool DrawnSharp(HWND label, HFONT font) {
    const std::wstring caption = TextOf(label);
    RECT rect;
    GetWindowRect(label, &rect);
    const ScreenBeside pixels({rect.left, rect.top}, rect.right - rect.left,
                              rect.bottom - rect.top);
    pixels.FillDrawn(GetSysColorBrush(COLOR_BTNFACE));
    SelectObject(pixels.drawn, font);
    SetBkMode(pixels.drawn, TRANSPARENT);
    SetTextColor(pixels.drawn, GetSysColor(COLOR_WINDOWTEXT));
    RECT text_rect = {0, 0, pixels.width, pixels.height};
    DrawTextW(pixels.drawn, caption.c_str(), -1, &text_rect, DT_LEFT | DT_SINGLELINE | DT_NOCLIP);
    int differing = 0, inked = 0;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const COLORREF expected = GetPixel(pixels.drawn, x, y);
            differing += GetPixel(pixels.shown, x, y) != expected;
            inked += expected != GetSysColor(COLOR_BTNFACE);
        }
    }
    return differing == 0 && inked > 0;
}

bool Scrolls(HWND window) {
    return (GetWindowLongW(window, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL)) != 0;
}

// The labels as large as their captions in `face` at the resolution's
// character height, at their designed height, left of their fields by the
// designed gap at least; at their designed left unless that would run them
// into their fields.
void CheckLabels(Calculator& calc, const wchar_t* face, int dpi) {
    HFONT font = JapaneseFont(face, AtDpi(12, dpi));
    const std::pair<HWND, POINT> labels[] = {{calc.label1, {128, 56}}, {calc.label2, {144, 88}}};
    for (const auto& [label, designed] : labels) {
        const RECT rect = ClientRect(calc.form, label);
        const RECT field = ClientRect(calc.form, label == calc.label1 ? calc.edit1 : calc.edit2);
        const SIZE caption = TextExtent(font, TextOf(label));
        const int left = AtDpi(designed.x, dpi);
        const int expected_left =
            left + caption.cx <= field.left ? left : field.left - AtDpi(2, dpi) - caption.cx;
        Check(rect.left == expected_left && rect.top == AtDpi(designed.y, dpi) &&
                  rect.right - rect.left == caption.cx && rect.bottom - rect.top == caption.cy &&
                  rect.right <= field.left,
              "at " + std::to_string(dpi) + " dpi the label \"" + Utf8(TextOf(label)) +
                  "\" is at " + Describe(rect) + ", its caption " + std::to_string(caption.cx) +
                  "x" + std::to_string(caption.cy) + " in the expected face, its field at " +
                  std::to_string(field.left));
    }
    // The window may not have painted itself yet.
    WaitUntil<bool>(
        "the label at " + std::to_string(dpi) + " dpi drawn as the font draws it at that size",
        [&] { return DrawnSharp(calc.label1, font); }, 5s);
    DeleteObject(font);
}

// On screens of 100%, 125%, 150% and 200%, the whole window grows with the
// resolution, its outer size and place included, as Windows would stretch a
// window made for 96 dpi; the text is drawn at the screen's resolution, and
// every control lies whole inside the client area, with nothing to scroll.
void ScenarioDisplayScales(const Programs& programs) {
    for (const int dpi : {96, 120, 144, 192}) {
        const std::string at = " at " + std::to_string(dpi) + " dpi";
        ScreenResolution resolution(dpi);
        Calculator calc(programs.program);
        RECT frame;
        GetWindowRect(calc.form, &frame);
        const RECT outer = Designed(192, 114, 696, 480, dpi);
        Check(EqualRect(&frame, &outer) != FALSE, "the window" + at + " is at " + Describe(frame));
        const std::pair<HWND, RECT> controls[] = {
            {calc.edit1, Designed(208, 56, 121, 20, dpi)},
            {calc.edit2, Designed(208, 88, 121, 20, dpi)},
            {calc.memo1, Designed(40, 144, 449, 257, dpi)},
            {calc.calc_button, Designed(544, 120, 75, 25, dpi)},
            {calc.button2, Designed(544, 264, 75, 25, dpi)},
        };
        RECT client;
        GetClientRect(calc.form, &client);
        for (const auto& [control, expected] : controls) {
            const RECT rect = ClientRect(calc.form, control);
            Check(EqualRect(&rect, &expected) != FALSE, Utf8(ClassOf(control)) + at + " at " +
                                                            Describe(rect) + ", expected " +
                                                            Describe(expected));
            RECT inside;
            IntersectRect(&inside, &rect, &client);
            Check(
                EqualRect(&inside, &rect) != FALSE,
                Utf8(ClassOf(control)) + at + " is not inside the client area " + Describe(client));
        }
        Check(!Scrolls(calc.form), "scroll bars" + at);
        CheckLabels(calc, L"IPAPGothic", dpi);
        // The buttons' captions and a field's line fit inside them.
        HFONT font = JapaneseFont(L"IPAPGothic", AtDpi(12, dpi));
        for (HWND button : {calc.calc_button, calc.button2}) {
            const SIZE caption = TextExtent(font, TextOf(button));
            const RECT rect = ClientRect(calc.form, button);
            Check(caption.cx + 8 <= rect.right - rect.left &&
                      caption.cy + 4 <= rect.bottom - rect.top,
                  "the caption of " + Utf8(TextOf(button)) + at + " does not fit its button");
        }
        RECT field_client;
        GetClientRect(calc.edit1, &field_client);
        Check(TextExtent(font, L"0").cy <= field_client.bottom,
              "a field's line is taller than the field" + at);
        DeleteObject(font);
        Press(calc.button2);
        CheckEndsQuietly(calc);
    }
}

void ScenarioHighResolution(const Programs& programs) {
    // At 500% the grown window is larger than the screen: it opens inside
    // the screen's work area, no larger than it, and scrolls; the controls
    // grow by 60/12 all the same.
    ScreenResolution resolution(480);
    Calculator calc(programs.program);
    RECT frame, work;
    GetWindowRect(calc.form, &frame);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    Check(EqualRect(&frame, &work) != FALSE,
          "the window at " + Describe(frame) + ", the work area " + Describe(work));
    const RECT edit1 = ClientRect(calc.form, calc.edit1);
    const RECT expected = Designed(208, 56, 121, 20, 480);
    Check(EqualRect(&edit1, &expected) != FALSE, "Edit1 at " + Describe(edit1));
    Check((GetWindowLongW(calc.form, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL)) ==
              (WS_HSCROLL | WS_VSCROLL),
          "no scroll bars over the larger controls");
    Press(calc.button2);
    CheckEndsQuietly(calc);
}

// The designed face's substitute for programs started from now on, or none
// (nullptr); the tests' IPAPGothic again when this goes.
class DesignedFaceSubstitute {
public:
    explicit DesignedFaceSubstitute(const wchar_t* face) { Set(face); }
    ~DesignedFaceSubstitute() { Set(L"IPAPGothic"); }

private:
    static void Set(const wchar_t* face) {
        HKEY key = nullptr;
        if (RegCreateKeyExW(HKEY_LOCAL_MACHINE,
                            L"Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes", 0,
                            nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS) {
            throw Failure("cannot open the font substitutes");
        }
        if (face == nullptr) {
            RegDeleteValueW(key, L"ＭＳ Ｐゴシック");
        } else {
            RegSetValueExW(key, L"ＭＳ Ｐゴシック", 0, REG_SZ, reinterpret_cast<const BYTE*>(face),
                           static_cast<DWORD>((lstrlenW(face) + 1) * sizeof(wchar_t)));
        }
        RegCloseKey(key);
    }
};

// Where the designed face is missing the window takes the proportional
// IPAPGothic, as the Qt window does, not the system's wider fixed-pitch
// substitute; where the designed face draws wider than designed, the labels
// move left of their fields instead of running into them.
void ScenarioLabelFonts(const Programs& programs) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {nullptr, L"IPAPGothic"},     // no designed face: the fallback
        {L"IPAGothic", L"IPAGothic"}  // the designed face, wider
    };
    for (const auto& [substitute, face] : cases) {
        DesignedFaceSubstitute designed(substitute);
        for (const int dpi : {96, 144}) {
            ScreenResolution resolution(dpi);
            Calculator calc(programs.program);
            CheckLabels(calc, face, dpi);
            Press(calc.button2);
            CheckEndsQuietly(calc);
        }
    }
}

// A paste (WM_PASTE, as Ctrl+V does) of `sizes` KiB of digits into the
// chi-square field, "Calc", the error box up: the wall time from the paste
// to the box, median of `runs`.
void MeasurePaste(const Programs& programs, int runs, const std::vector<int>& sizes) {
    for (int kibibytes : sizes) {
        const std::wstring text(static_cast<std::size_t>(kibibytes) << 10, L'9');
        std::vector<double> times, paste_times;
        for (int run = 0; run < runs; ++run) {
            PutOnClipboard(text);

            Calculator calc(programs.program);
            SetText(calc.edit2, L"1");
            const auto begin = std::chrono::steady_clock::now();
            PostMessageW(calc.edit1, WM_PASTE, 0, 0);
            WaitUntil<bool>(
                "the paste",
                [&] {
                    return static_cast<std::size_t>(Send(calc.edit1, WM_GETTEXTLENGTH)) ==
                           text.size();
                },
                std::chrono::minutes(30));
            const auto pasted = std::chrono::steady_clock::now();
            Press(calc.calc_button);
            HWND box = WaitUntil<HWND>(
                "the error box", [&] { return calc.FindBox(); }, std::chrono::minutes(30));
            const auto shown = std::chrono::steady_clock::now();
            times.push_back(std::chrono::duration<double, std::milli>(shown - begin).count());
            paste_times.push_back(
                std::chrono::duration<double, std::milli>(pasted - begin).count());
            Check(TextOf(calc.edit1).size() == text.size(), "the paste did not arrive whole");
            Press(GetDlgItem(box, IDOK));
            calc.WaitBoxGone();
            Press(calc.button2);
            CheckEndsQuietly(calc);
        }
        std::sort(times.begin(), times.end());
        std::sort(paste_times.begin(), paste_times.end());
        std::printf(
            "%6d KiB: paste to box %8.0f ms median (%.0f-%.0f), of which the paste "
            "%8.0f ms, over %d runs\n",
            kibibytes, times[times.size() / 2], times.front(), times.back(),
            paste_times[paste_times.size() / 2], runs);
    }
}

const std::map<std::string, std::function<void(const Programs&)>>& Scenarios() {
    static const std::map<std::string, std::function<void(const Programs&)>> scenarios = {
        {"opens", ScenarioOpens},
        {"calculates", ScenarioCalculates},
        {"tab_order", ScenarioTabOrder},
        {"error_box", ScenarioErrorBox},
        {"close_button", Closing([](Calculator& calc) { Press(calc.button2); })},
        {"close_alt_f4", Closing([](Calculator& calc) {
             calc.Activate();
             Key(VK_F4, {VK_MENU});
         })},
        {"close_title_bar", Closing(CloseByTitleBar)},
        {"close_request",
         Closing([](Calculator& calc) { PostMessageW(calc.form, WM_CLOSE, 0, 0); })},
        {"close_system_menu",
         Closing([](Calculator& calc) { PostMessageW(calc.form, WM_SYSCOMMAND, SC_CLOSE, 0); })},
        {"close_request_under_box", ScenarioCloseRequestUnderBox},
        {"session_end", Closing(EndSession)},
        {"session_end_under_box", ScenarioSessionEndUnderBox},
        {"no_standard_output", ScenarioNoStandardOutput},
        {"iteration_limit_message", ScenarioIterationLimitMessage},
        {"decimal_comma", ScenarioDecimalComma},
        {"settings_change", ScenarioSettingsChange},
        {"application_title", ScenarioApplicationTitle},
        {"long_texts", ScenarioLongTexts},
        {"small_window", ScenarioSmallWindow},
        {"show_commands", ScenarioShowCommands},
        {"high_resolution", ScenarioHighResolution},
        {"display_scales", ScenarioDisplayScales},
        {"label_fonts", ScenarioLabelFonts},
    };
    return scenarios;
}

std::wstring FullPath(const std::wstring& path) {
    wchar_t full[MAX_PATH * 4];
    const DWORD length = GetFullPathNameW(path.c_str(), MAX_PATH * 4, full, nullptr);
    return length == 0 ? path : std::wstring(full, length);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    Programs programs;
    std::vector<std::wstring> rest;
    for (int i = 1; i < argc; ++i) {
        const std::wstring arg = argv[i];
        if (arg == L"--list") {
            // The scenarios that are tests, one a line; measure_paste is not one.
            for (const auto& [name, run] : Scenarios()) std::printf("%s\n", name.c_str());
            return 0;
        }
        if (arg == L"--program" && i + 1 < argc) {
            programs.program = FullPath(argv[++i]);
        } else if (arg == L"--low-count-limit-program" && i + 1 < argc) {
            programs.low_count_limit = FullPath(argv[++i]);
        } else if (arg == L"--settings-seam-program" && i + 1 < argc) {
            programs.settings_seam = FullPath(argv[++i]);
        } else {
            rest.push_back(arg);
        }
    }
    if (programs.program.empty() || rest.empty()) {
        std::fprintf(stderr, "usage: drive_window --program EXE [...] SCENARIO | --list\n");
        return 2;
    }
    const std::string scenario = Utf8(rest[0]);

    // A folder of its own for the files a scenario writes.
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    programs.workdir =
        std::wstring(temp) + L"chisq-drive-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(programs.workdir.c_str(), nullptr);

    int status = 0;
    try {
        if (scenario == "measure_paste") {
            // measure_paste [RUNS [KIB...]]: 5 runs of 1 and 16 MiB by default.
            std::vector<int> sizes;
            for (std::size_t i = 2; i < rest.size(); ++i) sizes.push_back(std::stoi(rest[i]));
            if (sizes.empty()) sizes = {1024, 16384};
            MeasurePaste(programs, rest.size() > 1 ? std::stoi(rest[1]) : 5, sizes);
        } else if (const auto found = Scenarios().find(scenario); found != Scenarios().end()) {
            found->second(programs);
            std::printf("passed: %s\n", scenario.c_str());
        } else {
            std::fprintf(stderr, "unknown scenario %s\n", scenario.c_str());
            status = 2;
        }
    } catch (const Failure& failure) {
        std::printf("FAILED %s: %s\n", scenario.c_str(), failure.what());
        status = 1;
    }
    std::fflush(stdout);
    for (const wchar_t* name : {L"\\stdout.bin", L"\\SAMPLE.EXE", L"\\my.tool.exe"}) {
        DeleteFileW((programs.workdir + name).c_str());
    }
    RemoveDirectoryW(programs.workdir.c_str());
    return status;
}
