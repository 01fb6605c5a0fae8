// Answers every line of one input.
#pragma once

#include "lines/line_answer.h"
#include "lines/result_output.h"

namespace lines {

struct StreamOutcome {
    int read_error = 0;   // errno of a failed read, 0 when the input was read to its end
    bool written = true;  // false when the output failed (its error is in the output)
};

// Reads the lines of `fd` to its end and writes one answer for each, until a
// read or write fails.
StreamOutcome AnswerStream(int fd, ResultOutput& output, AnswerStyle style);

}  // namespace lines
