#include "tools/line_answer.h"

#include <new>
#include <stdexcept>
#include <string_view>

#include "app/calculation.h"
#include "app/error_text.h"
#include "runtime/exceptions.h"
#include "tools/terminal_escape.h"

namespace lines {
namespace {

Answer ErrorAnswer(std::string text, bool visible_controls) {
    return {true, visible_controls ? EscapeForTerminal(text) : std::move(text)};
}

// The first bytes of a line, not cutting a UTF-8 character in two.
std::string_view Beginning(std::string_view text) {
    if (text.size() <= LineReader::kShortenedBytes) return text;
    std::size_t end = LineReader::kShortenedBytes;
    for (int back = 0; back < 3 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80; ++back) {
        --end;
    }
    return text.substr(0, end);
}

Answer TooLongAnswer(const Line& line, bool visible_controls) {
    const std::string message = "Line too long to handle (" + std::to_string(line.bytes) +
                                " bytes); it begins '" + std::string(Beginning(line.text)) + "'";
    return ErrorAnswer(app::ErrorDisplayText(message), visible_controls);
}

Answer Calculated(const Line& line, bool visible_controls) {
    const std::string_view text = line.text;
    const std::size_t tab = text.find('\t');
    const std::string_view chi_text = text.substr(0, tab);
    const std::string_view df_text =
        tab == std::string_view::npos ? std::string_view() : text.substr(tab + 1);
    try {
        return {false, app::Calculate(chi_text, df_text)};
    } catch (const rt::Exception& e) {
        return ErrorAnswer(app::ErrorDisplayText(e.Message()), visible_controls);
    }
}

}  // namespace

Answer AnswerLine(const Line& line, bool visible_controls) {
    if (line.shortened) return TooLongAnswer(line, visible_controls);
    // The error text quotes the line, so answering needs a few times its
    // length; a line that fits the reader may still not fit here.
    try {
        return Calculated(line, visible_controls);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    return TooLongAnswer(line, visible_controls);
}

}  // namespace lines
