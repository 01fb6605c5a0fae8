#include "lines/line_answer.h"

#include <new>
#include <stdexcept>
#include <string_view>

#include "command/calculation.h"
#include "command/error_text.h"
#include "command/iteration_limit.h"
#include "lines/hex_float.h"
#include "lines/line_fields.h"
#include "lines/tail_answer.h"
#include "lines/terminal_escape.h"
#include "lines/utf8_tail.h"
#include "runtime/exceptions.h"

namespace lines {
namespace {

Answer ErrorAnswer(std::string text, bool visible_controls) {
    return {true, visible_controls ? EscapeForTerminal(text) : std::move(text)};
}

// The first bytes of a line, without a UTF-8 character cut in two at the end.
std::string_view Beginning(std::string_view text) {
    text = text.substr(0, LineReader::kShortenedBytes);
    return text.substr(0, WholeCharactersLength(text));
}

Answer TooLongAnswer(const Line& line, bool visible_controls) {
    const std::string message = "Line of " + std::to_string(line.bytes) + " bytes beginning '" +
                                std::string(Beginning(line.text)) + "' is too long to handle";
    return ErrorAnswer(command::ErrorDisplayText(message), visible_controls);
}

Answer Calculated(const Line& line, AnswerStyle style) {
    const LineFields fields = SplitFields(line.text);
    try {
        try {
            if (style.question != Question::kResultLine) {
                return {false, TailAnswer(style.question, fields, style.exact)};
            }
            std::string result = command::Calculate(fields.chi, fields.df);
            if (style.exact) result += "\t" + HexFloat(command::Prob);
            return {false, std::move(result)};
        } catch (const chisq::IterationLimitReached& limit) {
            command::EndAtIterationLimit(limit);
        }
    } catch (const rt::Exception& e) {
        return ErrorAnswer(command::ErrorDisplayText(e.Message()), style.visible_controls);
    }
}

}  // namespace

Answer AnswerLine(const Line& line, AnswerStyle style) {
    if (line.shortened) return TooLongAnswer(line, style.visible_controls);
    // The error text quotes the line, so answering needs a few times its
    // length; a line that fits the reader may still not fit here.
    try {
        return Calculated(line, style);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    return TooLongAnswer(line, style.visible_controls);
}

}  // namespace lines
