#include "child_modes.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <string_view>
#include <vector>

#include "chisq/de_integrate.h"
#include "chisq/density.h"
#include "command/error_report.h"
#include "lines/platform_streams.h"
#include "runtime/console_output.h"
#include "runtime/exceptions.h"
#include "runtime/standard_streams.h"

namespace wintest {
namespace {

// The limits that make the search (2) or the refinement (20) pass it for
// DF = 1 and chi-square 3.841459, as in the core's iteration-limit test; the
// limit is met as a window command meets it.
[[noreturn]] void Integrate(double count_limit) {
    try {
        std::string shown;
        command::RunReportingErrors(
            [count_limit] {
                chisq::SetDegreesOfFreedom(1);
                chisq::DEIntegrate(0.0, 3.841459, nullptr, count_limit);
            },
            [&shown](const std::string& message) { shown = message; });
        std::_Exit(shown.empty()              ? kReturned
                   : shown == "I/O error 105" ? kInOutError105
                                              : kOtherError);
    } catch (...) {
        std::_Exit(kOtherError);
    }
}

bool IsNulDevice(HANDLE handle) {
    // NUL is a character device that is no console.
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) == FILE_TYPE_CHAR && !GetConsoleMode(handle, &mode);
}

bool StandardStreamsAreNul() {
    const DWORD which[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
    for (int fd = 0; fd < 3; ++fd) {
        if (!IsNulDevice(GetStdHandle(which[fd]))) return false;
        if (!IsNulDevice(reinterpret_cast<HANDLE>(_get_osfhandle(fd)))) return false;
    }
    // Standard error takes writes; standard output, read-only, does not.
    DWORD written = 0;
    if (!WriteFile(GetStdHandle(STD_ERROR_HANDLE), "x", 1, &written, nullptr)) return false;
    return !WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), "x", 1, &written, nullptr);
}

std::string Utf8FromWide(const std::wstring& text) {
    const int length = static_cast<int>(text.size());
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

// A row of the console as it shows, without the spaces that fill it.
std::string ConsoleRow(HANDLE console, SHORT row) {
    CONSOLE_SCREEN_BUFFER_INFO screen{};
    if (!GetConsoleScreenBufferInfo(console, &screen)) return "?";
    std::wstring shown(static_cast<std::size_t>(screen.dwSize.X), L' ');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(console, shown.data(), screen.dwSize.X, COORD{0, row}, &read);
    shown.resize(read);
    shown.erase(shown.find_last_not_of(L' ') + 1);
    return Utf8FromWide(shown);
}

[[noreturn]] void ShowOnConsole(UINT code_page) {
    // The pipe stays open for the report when standard output moves.
    HANDLE report = nullptr;
    DuplicateHandle(GetCurrentProcess(), GetStdHandle(STD_OUTPUT_HANDLE), GetCurrentProcess(),
                    &report, 0, FALSE, DUPLICATE_SAME_ACCESS);
    const HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE || !SetConsoleOutputCP(code_page)) std::_Exit(kNoConsole);
    // The console becomes standard output, for the C library and the system.
    SetStdHandle(STD_OUTPUT_HANDLE, console);
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(console), _O_WRONLY | _O_BINARY);
    if (fd < 0 || _dup2(fd, 1) != 0) std::_Exit(kNoConsole);

    try {
        rt::WriteLineToStandardOutput(chisq::kSearchLimitMessage);
    } catch (...) {
        std::_Exit(kOtherError);
    }
    // "Prob(カイ)": カ cut after its first byte, イ after its second; then a
    // lead byte that nothing completes.
    for (const std::string_view piece : {"Prob(\xe3", "\x82\xab\xe3\x82", "\xa4)\n", "\xe3"}) {
        if (!lines::WriteStandardStream(stdout, piece)) std::_Exit(kOtherError);
    }
    if (!lines::FlushStandardStream(stdout)) std::_Exit(kOtherError);

    std::string rows;
    for (SHORT row = 0; row < 3; ++row) rows += ConsoleRow(console, row) + "\n";
    DWORD written = 0;
    WriteFile(report, rows.data(), static_cast<DWORD>(rows.size()), &written, nullptr);
    std::_Exit(kReturned);
}

INPUT_RECORD KeyPress(wchar_t character, WORD key, DWORD control_keys = 0) {
    INPUT_RECORD record{};
    record.EventType = KEY_EVENT;
    record.Event.KeyEvent.bKeyDown = TRUE;
    record.Event.KeyEvent.wRepeatCount = 1;
    record.Event.KeyEvent.wVirtualKeyCode = key;
    record.Event.KeyEvent.uChar.UnicodeChar = character;
    record.Event.KeyEvent.dwControlKeyState = control_keys;
    return record;
}

// Types into its console, set to code page 437, which has no kana: a line
// with a full-width digit, one of katakana, then Ctrl+Z and Enter and one
// more line. Reports what chisq-lines' input reading gives until its end.
[[noreturn]] void ReadTypedLines() {
    const HANDLE report = GetStdHandle(STD_OUTPUT_HANDLE);
    const HANDLE console =
        CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE || !SetConsoleCP(437)) std::_Exit(kNoConsole);
    std::vector<INPUT_RECORD> keys;
    for (const wchar_t c : std::wstring_view(L"\xFF13 1\r\x30AB\x30A4\r\x1A\rafter\r")) {
        if (c == L'\r') {
            keys.push_back(KeyPress(c, VK_RETURN));
        } else if (c == 0x1A) {
            keys.push_back(KeyPress(c, 'Z', LEFT_CTRL_PRESSED));
        } else {
            keys.push_back(KeyPress(c, 0));
        }
    }
    DWORD written = 0;
    if (!WriteConsoleInputW(console, keys.data(), static_cast<DWORD>(keys.size()), &written))
        std::_Exit(kNoConsole);
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(console), _O_RDONLY | _O_BINARY);
    if (fd < 0 || _dup2(fd, 0) != 0) std::_Exit(kNoConsole);

    std::string typed;
    char buffer[7];  // small: characters and lines come in pieces
    for (long n; (n = lines::ReadInput(0, buffer, sizeof buffer)) != 0;) {
        if (n < 0) std::_Exit(kOtherError);
        typed.append(buffer, static_cast<std::size_t>(n));
    }
    WriteFile(report, typed.data(), static_cast<DWORD>(typed.size()), &written, nullptr);
    std::_Exit(kReturned);
}

}  // namespace

void RunChildMode(std::string_view mode) {
    if (mode == "search-limit") Integrate(2);
    if (mode == "refinement-limit") Integrate(20);
    if (mode == "closed-streams") {
        rt::OpenClosedStandardStreams();
        if (!StandardStreamsAreNul()) std::_Exit(kHandleNotNul);
        Integrate(2);
    }
    if (mode == "console-typing") ReadTypedLines();
    constexpr std::string_view kConsoleText = "console-text-";
    if (mode.starts_with(kConsoleText)) {
        ShowOnConsole(static_cast<UINT>(std::stoul(std::string(mode.substr(kConsoleText.size())))));
    }
    std::_Exit(kUnknownMode);
}

}  // namespace wintest
