// The answer to one input line "CHI<TAB>DF" or "CHI DF": the result line as
// the window appends it, or the text its error box would show.
#pragma once

#include <string>

#include "lines/line_reader.h"
#include "lines/question.h"

namespace lines {

// How answers are written: control characters escaped for a terminal, the
// stored value in hexadecimal after each answer, and what is answered.
struct AnswerStyle {
    bool visible_controls = false;
    bool exact = false;
    Question question = Question::kResultLine;
};

struct Answer {
    bool is_error = false;  // written after "error: "
    std::string text;
};

// Splits the line into its fields (SplitFields) and runs the calculation,
// or answers the tail question of `style.question` (TailAnswer). With
// `style.exact` a result line is followed by a TAB and the stored
// probability as "%a" writes it (HexFloat), a tail answer by its value so. With
// `style.visible_controls`, control characters that an error text quotes from the line are escaped
// (see EscapeForTerminal). A line too long for the memory available, whether
// in reading or in answering, gets an error naming its length and showing its
// first bytes instead of an exception.
Answer AnswerLine(const Line& line, AnswerStyle style);

}  // namespace lines
