#include "windows/window/log_append.h"

#include <string>

namespace window {
namespace {

bool EndsWithLineBreak(HWND log, int length) {
    if (length == 0) return true;
    // Only the last character matters; EM_GETHANDLE would expose the whole
    // buffer, so read the last line instead (without its line break).
    const auto last_line = static_cast<int>(SendMessageW(log, EM_GETLINECOUNT, 0, 0)) - 1;
    const auto last_line_start = static_cast<int>(SendMessageW(log, EM_LINEINDEX, last_line, 0));
    return last_line_start == length;
}

}  // namespace

void AppendLine(HWND log, std::wstring_view line) {
    const int length = GetWindowTextLengthW(log);
    std::wstring added;
    added.reserve(line.size() + 2);
    if (EndsWithLineBreak(log, length)) {
        added.append(line).append(L"\r\n");
    } else {
        added.append(L"\r\n").append(line);
    }
    SendMessageW(log, EM_SETSEL, length, length);
    // FALSE: the program's line is not an edit of the user's to undo.
    SendMessageW(log, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(added.c_str()));
    SendMessageW(log, EM_SCROLLCARET, 0, 0);
}

}  // namespace window
