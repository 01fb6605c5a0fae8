#include "lines/stream_answers.h"

#include "lines/line_answer.h"
#include "lines/line_reader.h"

namespace lines {

StreamOutcome AnswerStream(int fd, ResultOutput& output, bool visible_controls) {
    LineReader reader(fd);
    Line line;
    while (reader.Next(line)) {
        if (!output.WriteAnswer(AnswerLine(line, visible_controls))) return {0, false};
    }
    return {reader.Error(), true};
}

}  // namespace lines
