// INTERIM: see interim_form_rules.h.
#include "web/interim_form_rules.h"

#include "web/utf_text.h"

namespace web::interim_form {
namespace {

char16_t ToLowerAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c; }

}  // namespace

// Cuts at the first dot, so "CHISQ.CALC.EXE" gives "Chisq"; a name without a dot stays whole. The
// loop starts at 1 to keep the first character's case.
std::u16string ApplicationTitle(std::u16string_view file_name) {
    std::u16string title(file_name.substr(0, file_name.find(u'.')));
    for (std::size_t i = 1; i < title.size(); ++i) title[i] = ToLowerAscii(title[i]);
    return title;
}

std::u16string AppendedText(std::u16string_view log_text, std::u16string_view line,
                            std::u16string_view line_break) {
    // A log ending in a break gets the line plus a new break; otherwise the break goes first and
    // the log ends without one.
    if (log_text.empty() || log_text.ends_with(line_break)) {
        return std::u16string(line) + std::u16string(line_break);
    }
    return std::u16string(line_break) + std::u16string(line);
}

std::u16string ShownMessage(std::string_view utf8_message, std::string_view utf8_suffix) {
    return Utf16FromUtf8(std::string(utf8_message) + std::string(utf8_suffix));
}

}  // namespace web::interim_form
