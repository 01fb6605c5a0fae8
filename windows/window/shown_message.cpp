#include "windows/window/shown_message.h"

#include <utility>

namespace window {
namespace {

constexpr std::size_t kKeptAtEachEnd = kShownMessageLength / 2;
constexpr std::size_t kLongestUnbrokenRun = 40;

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Characters that show nothing themselves but break the line or reorder
// what follows.
bool IsInvisibleControl(wchar_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// The box wraps lines only at spaces; a pasted number would make it wider
// than the screen. A line break after every kLongestUnbrokenRun code units
// without a space (never inside a surrogate pair) wraps it.
class VisibleText {
public:
    void Append(std::wstring_view part) {
        for (wchar_t c : part) {
            if (c == L' ') {
                run_ = 0;
            } else if (run_ >= kLongestUnbrokenRun && !IsLowSurrogate(c)) {
                text_ += L'\n';
                run_ = 0;
            }
            text_ += IsInvisibleControl(c) ? L'\xFFFD' : c;
            ++run_;
        }
    }
    std::wstring Take() { return std::move(text_); }

private:
    std::wstring text_;
    std::size_t run_ = 0;
};

std::size_t CodePoints(std::wstring_view text) {
    std::size_t count = text.size();
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (IsHighSurrogate(text[i]) && IsLowSurrogate(text[i + 1])) {
            --count;
            ++i;
        }
    }
    return count;
}

bool SplitsPair(std::wstring_view text, std::size_t position) {
    return position > 0 && position < text.size() && IsHighSurrogate(text[position - 1]) &&
           IsLowSurrogate(text[position]);
}

}  // namespace

std::wstring ShownMessage(std::wstring_view message) {
    VisibleText shown;
    if (message.size() <= kShownMessageLength) {
        shown.Append(message);
        return shown.Take();
    }
    std::size_t head_end = kKeptAtEachEnd;
    if (SplitsPair(message, head_end)) --head_end;
    std::size_t tail_start = message.size() - kKeptAtEachEnd;
    if (SplitsPair(message, tail_start)) ++tail_start;
    const std::size_t left_out = CodePoints(message.substr(head_end, tail_start - head_end));
    shown.Append(message.substr(0, head_end));
    shown.Append(left_out == 1 ? L" …(1 character left out)… "
                               : L" …(" + std::to_wstring(left_out) + L" characters left out)… ");
    shown.Append(message.substr(tail_start));
    return shown.Take();
}

}  // namespace window
