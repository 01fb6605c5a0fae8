// INTERIM: see interim_form_rules.h. The places are those of the Qt window
// (window/main_window.cpp) at the designed text height of 12 pixels.
#include "web/interim_form_rules.h"

#include <array>

namespace web::interim_form {
namespace {

constexpr std::array kControls{
    ControlDesign{u"Label1", u"カイジジョウ = ", {128, 56, 75, 12}},
    ControlDesign{u"Edit1", u"Edit1", {208, 56, 121, 20}},
    ControlDesign{u"Label2", u"ジュウド = ", {144, 88, 54, 12}},
    ControlDesign{u"Edit2", u"Edit2", {208, 88, 121, 20}},
    ControlDesign{u"Memo1", u"Memo1", {40, 144, 449, 257}},
    ControlDesign{u"CalcButton", u"Calc", {544, 120, 75, 25}},
    ControlDesign{u"Button2", u"Close", {544, 264, 75, 25}},
};

char16_t ToLowerAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c; }

}  // namespace

std::span<const ControlDesign> Controls() { return kControls; }

std::u16string ApplicationTitle(std::u16string_view file_name) {
    std::u16string_view name = file_name.substr(file_name.find_last_of(u"/\\") + 1);
    name = name.substr(0, name.find(u'.'));
    std::u16string title(name);
    for (std::size_t i = 1; i < title.size(); ++i) title[i] = ToLowerAscii(title[i]);
    return title;
}

std::u16string AppendedText(std::u16string_view log_text, std::u16string_view line,
                            std::u16string_view line_break) {
    std::u16string text(log_text);
    if (text.empty() || text.ends_with(line_break)) {
        text.append(line).append(line_break);
    } else {
        text.append(line_break).append(line);
    }
    return text;
}

std::u16string ShownMessage(std::u16string_view message) { return std::u16string(message); }

}  // namespace web::interim_form
