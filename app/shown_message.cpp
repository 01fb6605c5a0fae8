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

// Grapheme boundaries of a stretch of the text, for the cuts near its two
// ends: computing them for the whole of a pasted megabyte took most of the
// time the box needed to appear. The stretch gives the whole text's
// boundaries at every position inside it as long as it ends after the last
// position asked about (a boundary depends on the characters before it and
// the one after) and starts at the text's start or right after an ASCII
// character, where no cluster, emoji sequence or pair of regional
// indicators can reach back across.
class GraphemeStretch {
public:
    GraphemeStretch(const QString& text, qsizetype start, qsizetype end)
        : start_(start), finder_(QTextBoundaryFinder::Grapheme, text.sliced(start, end - start)) {}

    // From `position` (inside the stretch) to the nearest boundary on the
    // side of `toward_start` or the other way; -1 when there is none.
    qsizetype BoundaryNear(qsizetype position, bool toward_start) {
        finder_.setPosition(position - start_);
        if (finder_.isAtBoundary()) return position;
        const qsizetype found =
            toward_start ? finder_.toPreviousBoundary() : finder_.toNextBoundary();
        return found < 0 ? -1 : start_ + found;
    }

private:
    qsizetype start_;
    QTextBoundaryFinder finder_;
};

// The start of a stretch that ends at the text's end and covers `position`:
// just after the nearest ASCII character before it, or the text's start.
qsizetype TailStretchStart(const QString& text, qsizetype position) {
    for (qsizetype i = position - 1; i > 0; --i) {
        if (text[i - 1].unicode() < 0x80) return i;
    }
    return 0;
}

// The grapheme boundary nearest to `position` on the side of `toward_start`
// or the other way, unless the cluster there is so long (a base character
// with thousands of combining marks) that the cut would keep less than half
// of what it should: then the code point boundary next to `position`.
qsizetype CutNear(GraphemeStretch& graphemes, const QString& text, qsizetype position,
                  bool toward_start) {
    qsizetype cut = graphemes.BoundaryNear(position, toward_start);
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
    // The head's stretch reaches past the whole character at the cut's
    // position (two code units at most), so that the position is inside it.
    GraphemeStretch head(text, 0, kKeptAtEachEnd + 2);
    const qsizetype head_end = CutNear(head, text, kKeptAtEachEnd, true);
    const qsizetype tail_position = text.size() - kKeptAtEachEnd;
    GraphemeStretch tail(text, TailStretchStart(text, tail_position), text.size());
    const qsizetype tail_start = CutNear(tail, text, tail_position, false);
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
    // Shares the message's characters until one has to change.
    for (qsizetype i = 0; i < visible.size(); ++i) {
        if (IsInvisibleControl(visible.at(i))) visible[i] = QChar::ReplacementCharacter;
    }
    return LeftToRight(Wrappable(ElideMiddle(visible)));
}

}  // namespace app
