// Standard output on Windows, for the iteration-limit message: the process's
// standard-output handle, written with WriteFile. A window program started
// without a console has no such handle (or one of unknown type), so the
// message cannot go out and the caller gets "I/O error 105".
#include "runtime/console_output.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <windows.h>

#include "runtime/exceptions.h"

namespace rt {
namespace {

constexpr int kNotOpenForOutput = 105;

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
    if (!WriteAll(handle, line)) throw EInOutError(kNotOpenForOutput);
}

}  // namespace rt
