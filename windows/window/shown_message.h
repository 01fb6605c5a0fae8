// How the Win32 error box puts a message on screen: the form's shown
// message (form/shown_message.h: invisible controls replaced, a long middle
// left out, a left-to-right mark before right-to-left text), with line
// breaks where the box would not wrap. Ctrl+C in the box copies the whole
// text.
#pragma once

#include <string>
#include <string_view>

namespace window {

// form::ShownMessage(message), with a line break after every 40 code units
// without a space, at a grapheme boundary: the box wraps lines only at
// spaces, and a pasted number would make it wider than the screen.
std::wstring ShownMessage(std::wstring_view message);

}  // namespace window
