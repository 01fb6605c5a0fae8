#include "app/shown_message.h"

#include <QTextBoundaryFinder>
#include <cstdlib>

namespace app {
namespace {

constexpr qsizetype kKeptAtEachEnd = kShownMessageLength / 2;
constexpr qsizetype kLongestUnbrokenRun = 40;
constexpr QChar kLeftToRightMark(u'\u200E');
constexpr QChar kZeroWidthSpace(u'\u200B');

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

QString ElideMiddle(const QString& text) {
    if (text.size() <= kShownMessageLength) return text;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    const qsizetype head_end = CutNear(graphemes, text, kKeptAtEachEnd, true);
    const qsizetype tail_start = CutNear(graphemes, text, text.size() - kKeptAtEachEnd, false);
    const qsizetype left_out =
        CodePoints(QStringView(text).sliced(head_end, tail_start - head_end));
    const QString note = left_out == 1 ? QStringLiteral("…(1 character left out)…")
                                       : QStringLiteral("…(%1 characters left out)…").arg(left_out);
    return text.first(head_end) + note + text.sliced(tail_start);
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
    QString visible = message;
    for (QChar& c : visible) {
        if (IsInvisibleControl(c)) c = QChar::ReplacementCharacter;
    }
    return LeftToRight(Wrappable(ElideMiddle(visible)));
}

}  // namespace app
