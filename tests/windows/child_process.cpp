/*
 * Starts the running test executable again with a --child= argument and returns its exit code and,
 * where a pipe was set up, what it wrote to standard output. RunChild picks the standard handles
 * and creation flags for the case, closes its own copies once the process has been created, drains
 * the pipe and only then waits. A child that cannot be started is recorded as a gtest failure, and
 * the result keeps its default exit code.
 */
#include "child_process.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace wintest {
namespace {

std::wstring OwnPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A path that does not fit is cut and the return value equals the buffer size, so only a
        // smaller n means a whole path; otherwise 260 characters become 520, and so on.
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

HANDLE InheritableNul(DWORD access) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return CreateFileW(L"NUL", access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Ends when ReadFile fails on the broken pipe, which needs every write handle closed, the parent's
// included.
std::string ReadToEnd(HANDLE pipe) {
    std::string data;
    char buffer[4096];
    DWORD n = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &n, nullptr) && n > 0) data.append(buffer, n);
    return data;
}

}  // namespace

ChildResult RunChild(std::string_view mode, ChildOutput output) {
    const std::wstring path = OwnPath();
    std::wstring command = L"\"" + path + L"\" --child=" + std::wstring(mode.begin(), mode.end());

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    HANDLE read_end = nullptr;
    HANDLE to_close[3] = {};
    DWORD flags = 0;
    switch (output) {
    case ChildOutput::kPipeAndConsole:
        flags = CREATE_NO_WINDOW;
        [[fallthrough]];
    case ChildOutput::kPipe: {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        HANDLE write_end = nullptr;
        EXPECT_TRUE(CreatePipe(&read_end, &write_end, &inherit, 0));
        // CreatePipe made both ends inheritable; the child is to get the write end alone.
        SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
        startup.hStdInput = to_close[0] = InheritableNul(GENERIC_READ);
        startup.hStdOutput = write_end;
        startup.hStdError = to_close[2] = InheritableNul(GENERIC_WRITE);
        to_close[1] = write_end;
        break;
    }
    case ChildOutput::kNoHandles:
        // All three left null, and no console to fall back on.
        flags = DETACHED_PROCESS;
        break;
    case ChildOutput::kReadOnlyNul:
        startup.hStdInput = to_close[0] = InheritableNul(GENERIC_READ);
        startup.hStdOutput = to_close[1] = InheritableNul(GENERIC_READ);
        startup.hStdError = to_close[2] = InheritableNul(GENERIC_WRITE);
        break;
    }

    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessW(path.c_str(), command.data(), nullptr, nullptr, TRUE, flags,
                                        nullptr, nullptr, &startup, &process);
    for (HANDLE handle : to_close) {
        if (handle != nullptr && handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    }
    ChildResult result;
    if (!started) {
        ADD_FAILURE() << "CreateProcessW failed: " << GetLastError();
        if (read_end != nullptr) CloseHandle(read_end);
        return result;
    }
    if (read_end != nullptr) {
        // Read before waiting: a child that fills the pipe blocks until it is read, and a parent
        // already waiting for its exit would never read.
        result.output = ReadToEnd(read_end);
        CloseHandle(read_end);
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &result.exit_code);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return result;
}

}  // namespace wintest
