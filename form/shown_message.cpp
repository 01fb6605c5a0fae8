#include "form/shown_message.h"

#include <optional>
#include <utility>

#include "form/grapheme_boundaries.h"
#include "form/unicode_properties.h"
#include "form/utf16.h"

namespace form {
namespace {

constexpr std::size_t kKeptAtEachEnd = kShownMessageLength / 2;
constexpr char16_t kReplacementCharacter = u'\uFFFD';
// UTF-8 messages up to this many bytes are converted whole.
constexpr std::size_t kConvertedWhole = 64 * 1024;

// Every invisible control is BMP, so the box can replace it unit by unit.
char32_t AsBoxShows(char32_t c) {
    return unicode::IsInvisibleControl(c) ? kReplacementCharacter : c;
}

void AppendVisible(std::u16string_view text, std::u16string& out) {
    for (const char16_t unit : text) out += static_cast<char16_t>(AsBoxShows(unit));
}

std::size_t Distance(std::size_t a, std::size_t b) { return a > b ? a - b : b - a; }

// The grapheme boundary nearest to `position` on the side of `toward_start`
// or the other way, unless the cluster there is so long (a base character
// with thousands of combining marks) that the cut would keep less than half
// of what it should: then the code point boundary next to `position`.
std::size_t CutNear(std::u16string_view text, std::size_t position, bool toward_start) {
    std::size_t cut = toward_start ? GraphemeBoundaryAtOrBefore(text, position, AsBoxShows)
                                   : GraphemeBoundaryAtOrAfter(text, position, AsBoxShows);
    if (Distance(cut, position) > kKeptAtEachEnd / 2) {
        cut = position;
        if (SplitsSurrogatePair(text, cut)) cut = toward_start ? cut - 1 : cut + 1;
    }
    return cut;
}

std::u16string LeftOutNote(std::size_t left_out) {
    if (left_out == 1) return u"…(1 character left out)…";
    std::u16string note = u"…(";
    for (const char digit : std::to_string(left_out)) note += static_cast<char16_t>(digit);
    return note + u" characters left out)…";
}

// The text as the box shows it, its middle left out when it is long. Only
// the parts kept are looked at character by character. `left_out` code
// points that `text` no longer holds belong between its two ends (the
// UTF-8 form below leaves them out before converting).
std::u16string ElideMiddle(std::u16string_view text, std::size_t left_out = 0) {
    std::u16string shown;
    if (text.size() <= kShownMessageLength && left_out == 0) {
        AppendVisible(text, shown);
        return shown;
    }
    const std::size_t head_end = CutNear(text, kKeptAtEachEnd, true);
    const std::size_t tail_start = CutNear(text, text.size() - kKeptAtEachEnd, false);
    left_out += CodePointCount(text.substr(head_end, tail_start - head_end));
    AppendVisible(text.substr(0, head_end), shown);
    shown += LeftOutNote(left_out);
    AppendVisible(text.substr(tail_start), shown);
    return shown;
}

// The box takes a paragraph's direction from its first strong character; a
// quoted right-to-left mark or Arabic word would turn the whole message
// around. The messages are left-to-right text.
std::u16string LeftToRight(std::u16string shown) {
    for (std::size_t i = 0; i < shown.size(); i += CodePointUnits(shown, i)) {
        if (unicode::IsRightToLeft(CodePointAt(shown, i))) {
            return kLeftToRightMark + std::move(shown);
        }
    }
    return shown;
}

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// A printable ASCII character: no grapheme cluster, emoji sequence or pair
// of regional indicators reaches back across one, so the boundaries after
// it do not depend on what stands before it.
bool IsVisibleAscii(char byte) { return byte >= 0x20 && byte < 0x7F; }

// Of a long UTF-8 message, the form ElideMiddle works on without converting
// all of it: the head, whole characters covering the kKeptAtEachEnd + 2
// code units it looks at; then a printable ASCII character before the
// tail, so that the tail's boundaries are the whole text's; then everything
// after that. The code points between are counted instead. Empty when the
// message has no such ASCII character far enough from its head.
std::optional<std::pair<std::u16string, std::size_t>> HeadAndTail(std::string_view utf8) {
    // UTF-16 code units of the head: one per character, two for the four-
    // byte ones.
    std::size_t head_bytes = 0;
    for (std::size_t units = 0; units < kKeptAtEachEnd + 2 && head_bytes < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[head_bytes]);
        units += lead >= 0xF0 ? 2 : 1;
        ++head_bytes;
        while (head_bytes < utf8.size() && IsContinuationByte(utf8[head_bytes])) ++head_bytes;
    }
    // The tail covers kKeptAtEachEnd code units at three bytes a unit at
    // most, with room for the character the cut may move to.
    const std::size_t tail_reach = 3 * kKeptAtEachEnd + 8;
    if (utf8.size() < head_bytes + tail_reach + 1) return std::nullopt;
    std::size_t ascii = utf8.size() - tail_reach;
    while (ascii > head_bytes && !IsVisibleAscii(utf8[ascii])) --ascii;
    if (ascii <= head_bytes) return std::nullopt;
    std::size_t left_out = 0;
    for (std::size_t i = head_bytes; i < ascii; ++i)
        left_out += IsContinuationByte(utf8[i]) ? 0 : 1;
    return std::make_pair(
        Utf16FromUtf8(utf8.substr(0, head_bytes)) + Utf16FromUtf8(utf8.substr(ascii)), left_out);
}

}  // namespace

std::u16string ShownMessage(std::u16string_view message) {
    return LeftToRight(ElideMiddle(message));
}

std::u16string ShownMessage(std::string_view utf8_message, std::string_view utf8_suffix) {
    if (utf8_message.size() > kConvertedWhole) {
        if (const auto kept = HeadAndTail(utf8_message)) {
            return LeftToRight(ElideMiddle(kept->first + Utf16FromUtf8(utf8_suffix), kept->second));
        }
    }
    return ShownMessage(Utf16FromUtf8(utf8_message) + Utf16FromUtf8(utf8_suffix));
}

}  // namespace form
