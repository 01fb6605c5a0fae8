// File names as the standard text tools show them in their messages.
#pragma once

#include <string>
#include <string_view>

namespace lines {

// Returns `name` as it can be typed back into a shell, the way coreutils
// quotes file names in its messages (its "shell-escape" style, ':' quoted
// too):
// - a name of letters, digits and the characters no shell treats specially
//   (% + , - . / @ ] _, # and ~ not first, { and } not alone, and UTF-8
//   characters from U+00A0 on) is shown as it is;
// - a name with a single quote and nothing else that needs quoting, nor any
//   of ! $ ` \ " = ? * and the like, goes into double quotes: "it's";
// - any other name goes into single quotes, a single quote in it as '\'',
//   and each run of control characters, C1 controls and bytes that are not
//   UTF-8 as $'...' with \a \b \t \n \v \f \r or three octal digits per
//   byte: 'bad'$'\n''name', ''$'\033'.
std::string QuoteFileName(std::string_view name);

}  // namespace lines
