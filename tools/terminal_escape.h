// Input text made safe to show on a terminal.
#pragma once

#include <string>
#include <string_view>

namespace lines {

// Returns `text` with every byte that could drive a terminal written visibly,
// in the form of bash's $'...' quoting: the C0 control characters and DEL as
// \a \b \t \n \v \f \r or \xHH (ESC is \x1b), the C1 control characters
// U+0080 to U+009F and every byte that is not part of valid UTF-8 as \xHH
// per byte, and the backslash itself as \\ so that the form stays
// unambiguous. Everything else, other UTF-8 characters included, is kept.
std::string EscapeForTerminal(std::string_view text);

}  // namespace lines
