#include "windows/window/log_append.h"

#include <algorithm>
#include <string>

#include "form/log_append.h"
#include "windows/window/form_text.h"

namespace window {
namespace {

// The log's last line without its line break, up to the 65,535 characters
// EM_GETLINE copies: only how the text ends matters, and a line that is not
// empty never ends with a line break. EM_GETHANDLE would expose the whole
// buffer.
std::wstring LastLine(HWND log) {
    const auto last_line = SendMessageW(log, EM_GETLINECOUNT, 0, 0) - 1;
    const auto start = SendMessageW(log, EM_LINEINDEX, last_line, 0);
    const auto length = std::min<LRESULT>(SendMessageW(log, EM_LINELENGTH, start, 0), 0xFFFF);
    if (length <= 0) return {};
    // EM_GETLINE reads the buffer's size from its first code unit.
    std::wstring line(static_cast<std::size_t>(length), L'\0');
    line[0] = static_cast<wchar_t>(length);
    const auto copied =
        SendMessageW(log, EM_GETLINE, last_line, reinterpret_cast<LPARAM>(line.data()));
    line.resize(static_cast<std::size_t>(copied));
    return line;
}

}  // namespace

void AppendLine(HWND log, std::wstring_view line) {
    const int length = GetWindowTextLengthW(log);
    const std::wstring added =
        WideText(form::AppendedText(FormText(LastLine(log)), FormText(line), u"\r\n"));
    SendMessageW(log, EM_SETSEL, length, length);
    // FALSE: the program's line is not an edit of the user's to undo.
    SendMessageW(log, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(added.c_str()));
    SendMessageW(log, EM_SCROLLCARET, 0, 0);
}

}  // namespace window
