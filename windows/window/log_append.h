// Appending a line to the log (a multi-line EDIT control) the way the
// calculator's history grows.
#pragma once

#include <windows.h>

#include <string_view>

namespace window {

// Adds `line` at the very end of the log's text, wherever the caret stands,
// with the line break where form::AppendedText puts it (CR LF). The caret
// then stands after the added text, the view scrolls to show it, and the
// append is nothing Ctrl+Z takes back.
void AppendLine(HWND log, std::wstring_view line);

}  // namespace window
