#include "window/shown_message.h"

#include <QTextBoundaryFinder>
#include <cstdlib>
#include <optional>
#include <utility>

#include "field/grapheme_boundaries.h"

namespace window {
namespace {

constexpr qsizetype kKeptAtEachEnd = kShownMessageLength / 2;
constexpr qsizetype kLongestUnbrokenRun = 40;
constexpr QChar kLeftToRightMark(u'\u200E');
constexpr QChar kZeroWidthSpace(u'\u200B');
// UTF-8 messages up to this many bytes are converted whole.
constexpr std::size_t kConvertedWhole = 64 * 1024;

// Characters that show nothing themselves but break the line or reorder
// what follows: controls (C0, DEL, C1), line and paragraph separators, and
// the explicit embeddings, overrides and isolates of bidirectional text,
// which would turn the rest of the message around after a quoted text that
// opened one.
bool IsInvisibleControl(QChar c) {
    if (c.category() == QChar::Other_Control) return true;
    switch (c.direction()) {
    case QChar::DirB:  // U+2029 and the line-ending controls
    case QChar::DirLRE:
    case QChar::DirRLE:
    case QChar::DirPDF:
    case QChar::DirLRO:
    case QChar::DirRLO:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return c == QChar::LineSeparator;
    }
}

// The box shows every invisible control as the replacement character; its
// cuts fall between the characters it shows.
constexpr field::Showing kBoxShowing{&IsInvisibleControl, QChar::ReplacementCharacter};

QString Visible(QStringView text) { return field::Shown(text, kBoxShowing); }

// The grapheme boundary nearest to `position` on the side of `toward_start`
// or the other way, unless the cluster there is so long (a base character
// with thousands of combining marks) that the cut would keep less than half
// of what it should: then the code point boundary next to `position`.
qsizetype CutNear(const QString& text, qsizetype position, bool toward_start) {
    qsizetype cut = toward_start ? field::GraphemeBoundaryAtOrBefore(text, position, kBoxShowing)
                                 : field::GraphemeBoundaryAtOrAfter(text, position, kBoxShowing);
    if (std::abs(cut - position) > kKeptAtEachEnd / 2) {
        cut = position;
        if (field::SplitsSurrogatePair(text, cut)) cut += toward_start ? -1 : 1;
    }
    return cut;
}

qsizetype CodePoints(QStringView text) {
    qsizetype count = text.size();
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate()) {
            --count;
            ++i;
        }
    }
    return count;
}

// The text as the box shows it, its middle left out when it is long. Only
// the parts kept are looked at character by character. `left_out` code
// points that `text` no longer holds belong between its two ends (the
// UTF-8 form below leaves them out before converting).
QString ElideMiddle(const QString& text, qsizetype left_out = 0) {
    if (text.size() <= kShownMessageLength && left_out == 0) return Visible(text);
    const qsizetype head_end = CutNear(text, kKeptAtEachEnd, true);
    const qsizetype tail_start = CutNear(text, text.size() - kKeptAtEachEnd, false);
    left_out += CodePoints(QStringView(text).sliced(head_end, tail_start - head_end));
    const QString note = left_out == 1 ? QStringLiteral("…(1 character left out)…")
                                       : QStringLiteral("…(%1 characters left out)…").arg(left_out);
    return Visible(text.first(head_end)) + note + Visible(text.sliced(tail_start));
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
std::optional<std::pair<QString, qsizetype>> HeadAndTail(std::string_view utf8) {
    // UTF-16 code units of the head: one per character, two for the four-
    // byte ones.
    std::size_t head_bytes = 0;
    for (qsizetype units = 0; units < kKeptAtEachEnd + 2 && head_bytes < utf8.size();) {
        const unsigned char lead = utf8[head_bytes];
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
    qsizetype left_out = 0;
    for (std::size_t i = head_bytes; i < ascii; ++i)
        left_out += IsContinuationByte(utf8[i]) ? 0 : 1;
    const QString kept =
        QString::fromUtf8(utf8.substr(0, head_bytes)) + QString::fromUtf8(utf8.substr(ascii));
    return std::make_pair(kept, left_out);
}

// The box wraps lines only where line breaking allows; a pasted number
// would run off its edge. A zero-width space after every kLongestUnbrokenRun
// code units without a place to wrap (at a grapheme boundary) gives it one.
QString Wrappable(const QString& text) {
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    QString wrappable;
    qsizetype run_start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        lines.setPosition(i);
        graphemes.setPosition(i);
        if (lines.isAtBoundary()) {
            run_start = i;
        } else if (i - run_start >= kLongestUnbrokenRun && graphemes.isAtBoundary()) {
            wrappable += kZeroWidthSpace;
            run_start = i;
        }
        wrappable += text[i];
    }
    return wrappable;
}

// The box takes a paragraph's direction from its first strong character; a
// quoted right-to-left mark or Arabic word would turn the whole message
// around. The messages are left-to-right text.
QString LeftToRight(const QString& text) {
    for (const QChar c : text) {
        if (c.direction() == QChar::DirR || c.direction() == QChar::DirAL) {
            return kLeftToRightMark + text;
        }
    }
    return text;
}

}  // namespace

QString ShownMessage(const QString& message) {
    return LeftToRight(Wrappable(ElideMiddle(message)));
}

QString ShownMessage(std::string_view utf8_message, std::string_view utf8_suffix) {
    if (utf8_message.size() > kConvertedWhole) {
        if (const auto kept = HeadAndTail(utf8_message)) {
            return LeftToRight(
                Wrappable(ElideMiddle(kept->first + QString::fromUtf8(utf8_suffix), kept->second)));
        }
    }
    return ShownMessage(QString::fromUtf8(utf8_message) + QString::fromUtf8(utf8_suffix));
}

}  // namespace window
