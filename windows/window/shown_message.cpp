#include "windows/window/shown_message.h"

#include "form/grapheme_boundaries.h"
#include "form/shown_message.h"
#include "windows/window/form_text.h"

namespace window {
namespace {

constexpr std::size_t kLongestUnbrokenRun = 40;

// A line break into every run of more than kLongestUnbrokenRun code units
// without a space. A left-to-right mark in front is no part of the first
// run.
std::wstring WithLineBreaks(std::u16string_view shown) {
    std::wstring text;
    text.reserve(shown.size() + shown.size() / kLongestUnbrokenRun);
    const std::size_t first = !shown.empty() && shown[0] == form::kLeftToRightMark ? 1 : 0;
    text.append(WideText(shown.substr(0, first)));
    std::size_t run = 0;
    for (std::size_t i = first; i < shown.size(); ++i) {
        if (shown[i] == u' ') {
            run = 0;
        } else if (run >= kLongestUnbrokenRun && form::IsGraphemeBoundary(shown, i)) {
            text += L'\n';
            run = 0;
        }
        text += static_cast<wchar_t>(shown[i]);
        ++run;
    }
    return text;
}

}  // namespace

std::wstring ShownMessage(std::wstring_view message) {
    return WithLineBreaks(form::ShownMessage(FormText(message)));
}

}  // namespace window
