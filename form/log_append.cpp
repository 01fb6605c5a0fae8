/*
 * The log keeps its kind of ending: one that closes with a break does so again, otherwise the
 * break goes before the line.
 */
#include "form/log_append.h"

namespace form {

std::u16string AppendedText(std::u16string_view log_text, std::u16string_view line,
                            std::u16string_view line_break) {
    std::u16string added;
    added.reserve(line.size() + line_break.size());
    if (log_text.empty() || log_text.ends_with(line_break)) {
        added.append(line).append(line_break);
    } else {
        added.append(line_break).append(line);
    }
    return added;
}

}  // namespace form
