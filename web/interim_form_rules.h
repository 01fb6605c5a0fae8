// INTERIM: stand-ins for the form's shared rules (form/), with the same
// names and signatures, until that library is there. The bridge calls only
// these; replacing `interim_form::` by `form::` and this file by form/'s
// headers is the whole change.
#pragma once

#include <string>
#include <string_view>

namespace web::interim_form {

struct Rect {
    int left;
    int top;
    int width;
    int height;
};
struct ControlDesign {
    std::u16string_view name;
    std::u16string_view caption;
    Rect designed;
};

inline constexpr std::u16string_view kFormCaption = u"Form1";
// The places of the Qt window (window/main_window.cpp) at the designed
// text height of 12 pixels, in tab order; labels size themselves, so only
// their corner is designed.
inline constexpr ControlDesign kControls[] = {
    {u"Label1", u"カイジジョウ = ", {128, 56, 0, 0}}, {u"Edit1", u"Edit1", {208, 56, 121, 20}},
    {u"Label2", u"ジュウド = ", {144, 88, 0, 0}},     {u"Edit2", u"Edit2", {208, 88, 121, 20}},
    {u"Memo1", u"Memo1", {40, 144, 449, 257}},        {u"CalcButton", u"Calc", {544, 120, 75, 25}},
    {u"Button2", u"Close", {544, 264, 75, 25}},
};
inline constexpr std::u16string_view kPromptLine =
    u"カイジジョウの値とジュウドの値を設定して「Calc」ボタンをクリックして下さい";

std::u16string ApplicationTitle(std::u16string_view file_name);
// What to add at the end of the log to append `line`.
std::u16string AppendedText(std::u16string_view log_text, std::u16string_view line,
                            std::u16string_view line_break);
std::u16string ShownMessage(std::string_view utf8_message, std::string_view utf8_suffix);

}  // namespace web::interim_form
