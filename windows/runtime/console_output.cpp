// Standard output on Windows, for the iteration-limit message: the process's
// standard-output handle. A file or pipe gets the code page 932 bytes with
// WriteFile; a console gets the same text as characters (console_text.h), so
// that it reads right in a console of any code page. A window program started
// without a console has no such handle (or one of unknown type), so the
// message cannot go out and the caller gets "I/O error 105".
#include "runtime/console_output.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <windows.h>

#include "runtime/exceptions.h"
#include "windows/runtime/console_text.h"

namespace rt {
namespace {

constexpr int kNotOpenForOutput = 105;
// The code page of the message texts.
constexpr UINT kMessageCodePage = 932;

HANDLE UsableStandardOutput() {
    const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return nullptr;
    if (GetFileType(handle) == FILE_TYPE_UNKNOWN) return nullptr;
    return handle;
}

bool WriteAll(HANDLE handle, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(data.size() - done, 1 << 20));
        if (!WriteFile(handle, data.data() + done, chunk, &written, nullptr) || written == 0) {
            return false;
        }
        done += written;
    }
    return true;
}

}  // namespace

void WriteLineToStandardOutput(std::string_view bytes) {
    std::fflush(stdout);
    const HANDLE handle = UsableStandardOutput();
    if (handle == nullptr) throw EInOutError(kNotOpenForOutput);
    std::string line(bytes);
    line += "\r\n";
    const bool written = IsConsole(handle) ? WriteTextToConsole(handle, kMessageCodePage, line)
                                           : WriteAll(handle, line);
    if (!written) throw EInOutError(kNotOpenForOutput);
}

}  // namespace rt
