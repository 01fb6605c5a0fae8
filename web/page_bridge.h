// The page's logic in C++: the script hands over the texts of the fields and
// the log and gets back what to show. All texts are UTF-16, as the
// browser's strings are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace web {

// A textarea's value holds its line breaks as LF alone.
inline constexpr std::u16string_view kLineBreak = u"\n";

// A control's place in em, the text height of the page's font: the window
// was designed at a text height of 12 pixels, and its places scale with it.
struct ControlPlace {
    std::u16string name;
    std::u16string caption;
    double left, top, width, height;
};

struct PageDesign {
    std::u16string caption;
    std::vector<ControlPlace> controls;
};

PageDesign Design();

// The log's text after the form is created: the prompt line.
std::u16string InitialLog();

// Takes the decimal separator of the browser's language (the "decimal" part
// Intl formats): one ASCII character is used as it is, anything else falls
// back to ".", as a locale's multi-byte separator does on the desktop.
void UseDecimalSeparator(std::u16string_view browser_separator);

// The error dialog's caption: the application title of the page's file name.
std::u16string DialogTitle(std::u16string_view file_name);

struct CalcAnswer {
    enum class Kind { kAppended, kError, kStopped };
    Kind kind = Kind::kError;
    std::u16string appended;    // kAppended, kStopped: what goes at the end of the log
    std::u16string line;        // kAppended, kStopped: the line added, to be spoken
    std::u16string message;     // kError: the dialog's text, shortened when long
    std::u16string whole;       // kError: the whole message with its ".", for copying
    std::string console_bytes;  // kStopped: the iteration limit's message, code page 932
};

// What Ctrl+C in the error dialog copies: its caption, the whole message and
// its one button between dashed lines.
std::u16string DialogCopyText(std::u16string_view title, std::u16string_view whole_message,
                              std::u16string_view button);

// "Calc": runs the calculation on the two field texts. On success the log
// (whose text is `log_text`) gets the result line, by the log's append
// rule; on an error the dialog's text comes back and the log stays as it is; at the integrator's
// iteration limit the log says that the calculator has stopped, and the limit's message is for the
// console.
CalcAnswer Calc(std::u16string_view chi_text, std::u16string_view df_text,
                std::u16string_view log_text);

}  // namespace web
