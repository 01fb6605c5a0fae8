// How the log grows: each line goes at the very end of its text, wherever
// the caret stands, and the line break goes where the text needs it.
#pragma once

#include <string>
#include <string_view>

namespace form {

// What to add at the end of a log whose text is `log_text` (its last line
// will do: only how the text ends matters) to append `line`: after an
// empty text or a final `line_break`, the line and `line_break`; after a
// text without a final line break, `line_break` and the line.
std::u16string AppendedText(std::u16string_view log_text, std::u16string_view line,
                            std::u16string_view line_break);

}  // namespace form
