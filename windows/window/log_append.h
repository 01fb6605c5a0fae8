// Appending a line to the log (a multi-line EDIT control) the way the
// calculator's history grows.
#pragma once

#include <windows.h>

#include <string_view>

namespace window {

// Adds `line` at the very end of the log's text, wherever the caret stands:
// after an empty text or a final line break as the line and CR LF; after
// text without a final line break as CR LF and the line. The caret then
// stands after the added text, the view scrolls to show it, and the append
// is nothing Ctrl+Z takes back.
void AppendLine(HWND log, std::wstring_view line);

}  // namespace window
