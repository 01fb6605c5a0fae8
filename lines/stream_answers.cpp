/*
 * A single Line object is refilled for each answer, and Next() ends the loop both at the end of
 * the input and on a read failure, which reader.Error() then tells apart.
 */
#include "lines/stream_answers.h"

#include "lines/line_answer.h"
#include "lines/line_reader.h"

namespace lines {

StreamOutcome AnswerStream(int fd, ResultOutput& output, AnswerStyle style) {
    LineReader reader(fd);
    Line line;
    while (reader.Next(line)) {
        if (!output.WriteAnswer(AnswerLine(line, style))) return {0, false};
    }
    return {reader.Error(), true};
}

}  // namespace lines
