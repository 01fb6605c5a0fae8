// The calculator's form as designed: its caption and place, each
// control's name, caption and place in the client area at the designed
// character height, and the line the log starts with. Every shell builds
// its window from these and scales the places to its font.
#pragma once

#include <string_view>

namespace form {

struct Rect {
    int left;
    int top;
    int width;
    int height;
};

// `caption` is what the control shows when created: a label's or a
// button's text, a field's or the log's first text (its own name, as the
// designer left it).
struct ControlDesign {
    std::u16string_view name;
    std::u16string_view caption;
    Rect designed;
};

inline constexpr std::u16string_view kFormName = u"Form1";
inline constexpr std::u16string_view kFormCaption = u"Form1";
// The window's place on the screen and its outer size, frame and title bar
// included.
inline constexpr Rect kFormDesigned = {192, 114, 696, 480};

// Labels size themselves to their captions: only their corner is designed
// (width and height 0).
inline constexpr ControlDesign kLabel1 = {u"Label1", u"カイジジョウ = ", {128, 56, 0, 0}};
inline constexpr ControlDesign kEdit1 = {u"Edit1", u"Edit1", {208, 56, 121, 20}};
inline constexpr ControlDesign kLabel2 = {u"Label2", u"ジュウド = ", {144, 88, 0, 0}};
inline constexpr ControlDesign kEdit2 = {u"Edit2", u"Edit2", {208, 88, 121, 20}};
inline constexpr ControlDesign kMemo1 = {u"Memo1", u"Memo1", {40, 144, 449, 257}};
inline constexpr ControlDesign kCalcButton = {u"CalcButton", u"Calc", {544, 120, 75, 25}};
inline constexpr ControlDesign kButton2 = {u"Button2", u"Close", {544, 264, 75, 25}};

// The controls in the order they are created; the fields, the log and the
// buttons take the focus with Tab in this order.
inline constexpr ControlDesign kControls[] = {kLabel1, kEdit1,      kLabel2, kEdit2,
                                              kMemo1,  kCalcButton, kButton2};

// The line the log starts with, and holds again after each start.
inline constexpr std::u16string_view kPromptLine =
    u"カイジジョウの値とジュウドの値を設定して「Calc」ボタンをクリックして下さい";

}  // namespace form
