// The answer to one input line "CHI<TAB>DF": the result line as the window
// appends it, or the text its error box would show.
#pragma once

#include <string>

#include "lines/line_reader.h"

namespace lines {

struct Answer {
    bool is_error = false;  // written after "error: "
    std::string text;
};

// Splits the line at its first TAB (no TAB: DF is empty) and runs the
// calculation. When `visible_controls`, control characters that an error text
// quotes from the line are escaped (see EscapeForTerminal). A line too long
// for the memory available, whether in reading or in answering, gets an error
// naming its length and showing its first bytes instead of an exception.
Answer AnswerLine(const Line& line, bool visible_controls);

}  // namespace lines
