#include "app/shown_message.h"

#include <QTextBoundaryFinder>
#include <cstdlib>

namespace app {
namespace {

constexpr qsizetype kKeptAtEachEnd = kShownMessageLength / 2;

// Control pictures for C0 (U+2400 on) and DEL; a symbol for newline for the
// characters that break a line; the replacement character for the other C1
// controls, which have no picture.
QChar VisibleForm(QChar c) {
    const char16_t code = c.unicode();
    if (code < 0x20) return QChar(char16_t(0x2400 + code));
    if (code == 0x7F) return QChar(char16_t(0x2421));
    if (code == 0x85 || code == 0x2028 || code == 0x2029) return QChar(char16_t(0x2424));
    if (code >= 0x80 && code <= 0x9F) return QChar(QChar::ReplacementCharacter);
    return c;
}

bool SplitsSurrogatePair(const QString& text, qsizetype position) {
    return position > 0 && position < text.size() && text[position - 1].isHighSurrogate() &&
           text[position].isLowSurrogate();
}

// The grapheme boundary nearest to `position` on the side of `toward_start`
// or the other way, unless the cluster there is so long (a base character
// with thousands of combining marks) that the cut would keep less than half
// of what it should: then the code point boundary next to `position`.
qsizetype CutNear(QTextBoundaryFinder& graphemes, const QString& text, qsizetype position,
                  bool toward_start) {
    graphemes.setPosition(position);
    qsizetype cut = position;
    if (!graphemes.isAtBoundary()) {
        cut = toward_start ? graphemes.toPreviousBoundary() : graphemes.toNextBoundary();
    }
    if (cut < 0 || std::abs(cut - position) > kKeptAtEachEnd / 2) {
        cut = position;
        if (SplitsSurrogatePair(text, cut)) cut += toward_start ? -1 : 1;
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

}  // namespace

QString ShownMessage(const QString& message) {
    QString visible = message;
    for (QChar& c : visible) c = VisibleForm(c);
    if (visible.size() <= kShownMessageLength) return visible;

    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, visible);
    const qsizetype head_end = CutNear(graphemes, visible, kKeptAtEachEnd, true);
    const qsizetype tail_start =
        CutNear(graphemes, visible, visible.size() - kKeptAtEachEnd, false);
    const qsizetype left_out =
        CodePoints(QStringView(visible).sliced(head_end, tail_start - head_end));
    const QString note = left_out == 1 ? QStringLiteral("…(1 character left out)…")
                                       : QStringLiteral("…(%1 characters left out)…").arg(left_out);
    return visible.first(head_end) + note + visible.sliced(tail_start);
}

}  // namespace app
