// Input text made safe to show on a terminal.
#pragma once

#include <cstddef>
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

// The length of the valid UTF-8 sequence at text[i] (lead byte >= 0x80), or
// 0 when there is none: no overlong forms, no surrogates, nothing past
// U+10FFFF.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i);

}  // namespace lines
