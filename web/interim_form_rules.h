// INTERIM: stand-ins for the form's shared rules (form/), with the same
// names and signatures, until that library is there. The bridge calls only
// these; replacing `interim_form::` by `form::` and this file by form/'s
// headers is the whole change.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace web::interim_form {

struct Rect {
    int left, top, width, height;
};
struct ControlDesign {
    std::u16string_view name;
    std::u16string_view caption;
    Rect designed;
};

inline constexpr std::u16string_view kFormCaption = u"Form1";
inline constexpr std::u16string_view kPrompt =
    u"カイジジョウの値とジュウドの値を設定して「Calc」ボタンをクリックして下さい";
// The controls in tab order, labels before their fields; the labels size
// themselves, so only their corner counts.
std::span<const ControlDesign> Controls();

std::u16string ApplicationTitle(std::u16string_view file_name);
std::u16string AppendedText(std::u16string_view log_text, std::u16string_view line,
                            std::u16string_view line_break);
std::u16string ShownMessage(std::u16string_view message);

}  // namespace web::interim_form
