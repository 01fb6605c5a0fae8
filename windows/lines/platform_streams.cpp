// chisq-lines' streams on Windows (lines/platform_streams.h).
#include "lines/platform_streams.h"

#include <windows.h>  // before the other Windows headers

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#include <string>
#include <string_view>
#include <vector>

#include "lines/utf8_tail.h"
#include "windows/lines/console_input.h"
#include "windows/runtime/console_text.h"

namespace lines {
namespace {

std::string Utf8FromWide(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string result(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    result.pop_back();  // the terminator
    return result;
}

std::wstring WideFromUtf8(const std::string& text) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    if (size <= 1) return {};
    std::wstring result(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, result.data(), size);
    result.pop_back();
    return result;
}

// The console behind a standard stream, or null for a file, pipe or device.
HANDLE ConsoleOf(std::FILE* stream) {
    const intptr_t handle = _get_osfhandle(_fileno(stream));
    if (handle == -1) return nullptr;
    const HANDLE console = reinterpret_cast<HANDLE>(handle);
    return rt::IsConsole(console) ? console : nullptr;
}

// The incomplete UTF-8 character that the last console write of a stream
// ended with, kept for the next.
std::string& HeldText(std::FILE* stream) {
    static std::string held_output, held_error;
    return stream == stderr ? held_error : held_output;
}

bool WriteToConsole(HANDLE console, std::string_view text) {
    if (rt::WriteTextToConsole(console, CP_UTF8, text)) return true;
    errno = EIO;
    return false;
}

}  // namespace

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return {argv, argv + argc};
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(Utf8FromWide(wide[i]));
    LocalFree(wide);
    return arguments;
}

// The C library's text mode would write CR LF for every "\n" and end the
// input at a Ctrl-Z; the tool's bytes are the Linux build's.
void PrepareStandardStreams() {
    _setmode(0, _O_BINARY);
    _setmode(1, _O_BINARY);
    _setmode(2, _O_BINARY);
}

// The C library's isatty says only "character device" (and returns 64, not
// 1, for it): the NUL device counts too. A console answers GetConsoleMode.
bool IsTerminal(int fd) {
    const intptr_t handle = _get_osfhandle(fd);
    return handle != -1 && rt::IsConsole(reinterpret_cast<HANDLE>(handle));
}

// A console gives bytes in its code page: typed text is taken as characters
// instead. Files and pipes give their bytes as they are.
long ReadInput(int fd, char* buffer, std::size_t size) {
    const intptr_t handle = _get_osfhandle(fd);
    if (handle != -1 && rt::IsConsole(reinterpret_cast<HANDLE>(handle))) {
        return ReadTypedText(reinterpret_cast<HANDLE>(handle), buffer, size);
    }
    return _read(fd, buffer, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
}

// A console shows bytes in its code page, 932 on a Japanese system: UTF-8
// goes to it as characters instead. Whatever stdio holds goes first, to keep
// the order.
bool WriteStandardStream(std::FILE* stream, std::string_view bytes) {
    const HANDLE console = ConsoleOf(stream);
    if (console == nullptr) {
        return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
               !std::ferror(stream);
    }
    if (std::fflush(stream) != 0) return false;
    std::string& held = HeldText(stream);
    held.append(bytes);
    const std::size_t whole = WholeCharactersLength(held);
    const bool written = WriteToConsole(console, std::string_view(held).substr(0, whole));
    held.erase(0, whole);
    return written;
}

bool FlushStandardStream(std::FILE* stream) {
    std::string& held = HeldText(stream);
    const HANDLE console = held.empty() ? nullptr : ConsoleOf(stream);
    const bool held_written = console == nullptr || WriteToConsole(console, held);
    held.clear();
    return held_written && std::fflush(stream) == 0 && !std::ferror(stream);
}

// Windows refuses to open a folder as a file (EACCES); the tool's message
// for it is the one it gives on Linux, "Is a directory".
int OpenInputFile(const std::string& name) {
    const std::wstring wide_name = WideFromUtf8(name);
    const int fd = _wopen(wide_name.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd < 0 && errno == EACCES) {
        const DWORD attributes = GetFileAttributesW(wide_name.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            errno = EISDIR;
        }
    }
    return fd;
}

// A pipe whose reader has gone away fails a write with ERROR_NO_DATA (232),
// ERROR_BROKEN_PIPE (109) or, under Wine, ERROR_PIPE_NOT_CONNECTED (233);
// the C library turns each into EINVAL and keeps the system's code in
// _doserrno.
int WriteErrorNumber() {
    const unsigned long system_error = _doserrno;
    if (errno == EINVAL && (system_error == ERROR_NO_DATA || system_error == ERROR_BROKEN_PIPE ||
                            system_error == ERROR_PIPE_NOT_CONNECTED)) {
        return EPIPE;
    }
    return errno;
}

}  // namespace lines
