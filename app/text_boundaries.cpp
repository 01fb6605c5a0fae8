#include "app/text_boundaries.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <string_view>

namespace app {
namespace {

// How far the search looks to each side. Whether a grapheme boundary lies
// between two characters depends on a few characters before them (an emoji
// sequence, a pair of regional indicators); a cluster longer than this is
// split between code points instead.
constexpr int kReach = 64;

bool SplitsSurrogatePair(const QString& text, int position) {
    return position > 0 && position < text.size() && text[position - 1].isHighSurrogate() &&
           text[position].isLowSurrogate();
}

// The stretch of `text` from `start` to `end` as the field shows it.
QString Shown(const QString& text, int start, int end) {
    QString shown = text.mid(start, end - start);
    for (QChar& c : shown) {
        if (IsShownAsSpace(c)) c = u' ';
    }
    return shown;
}

// A boundary finder over the stretch of `text` within kReach of `position`,
// as shown: a carriage return and line feed are two spaces there, not one
// character. Its first position counts as a boundary only where the text
// starts.
class NearbyGraphemes {
public:
    NearbyGraphemes(const QString& text, int position)
        : start_(WholeCodePoint(text, std::max(0, position - kReach), -1)),
          end_(WholeCodePoint(text, std::min<int>(text.size(), position + kReach), 1)),
          finder_(QTextBoundaryFinder::Grapheme, Shown(text, start_, end_)) {}

    // The boundary found from `position` in the given direction, or -1 when
    // the stretch ends first.
    int Next(int position) {
        finder_.setPosition(position - start_);
        const qsizetype found = finder_.toNextBoundary();
        return found < 0 ? -1 : start_ + int(found);
    }
    int Previous(int position) {
        finder_.setPosition(position - start_);
        const qsizetype found = finder_.toPreviousBoundary();
        return found <= 0 && start_ > 0 ? -1 : start_ + int(found);
    }
    bool IsBoundary(int position) {
        finder_.setPosition(position - start_);
        return finder_.isAtBoundary();
    }

private:
    // `position`, or one unit further in `direction` if it splits a
    // surrogate pair: a stretch that starts inside a character would see
    // the characters after it wrongly (a run of flags would pair up
    // differently).
    static int WholeCodePoint(const QString& text, int position, int direction) {
        return SplitsSurrogatePair(text, position) ? position + direction : position;
    }

    int start_;
    int end_;
    QTextBoundaryFinder finder_;
};

// The punctuation a word move treats as a word of its own.
bool IsWordSeparator(QChar c) {
    static constexpr std::u16string_view kSeparators = u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\";
    return kSeparators.find(c.unicode()) != std::u16string_view::npos;
}

bool IsSpace(QChar c) { return c.isSpace() || IsShownAsSpace(c); }

}  // namespace

bool IsShownAsSpace(QChar c) {
    return (c.unicode() < 0x20 && c != u'\t') || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter;
}

int NextCursorPosition(const QString& text, int position) {
    if (position >= text.size()) return int(text.size());
    const int found = NearbyGraphemes(text, position).Next(position);
    if (found > position && found <= text.size()) return found;
    return position + (SplitsSurrogatePair(text, position + 1) ? 2 : 1);
}

int PreviousCursorPosition(const QString& text, int position) {
    if (position <= 0) return 0;
    const int found = NearbyGraphemes(text, position).Previous(position);
    if (found >= 0 && found < position) return found;
    return position - (SplitsSurrogatePair(text, position - 1) ? 2 : 1);
}

int CursorPositionAtOrBefore(const QString& text, int position) {
    position = std::clamp<int>(position, 0, text.size());
    if (position == 0 || position == text.size()) return position;
    NearbyGraphemes graphemes(text, position);
    if (graphemes.IsBoundary(position)) return position;
    const int found = graphemes.Previous(position);
    if (found >= 0) return found;
    return SplitsSurrogatePair(text, position) ? position - 1 : position;
}

int NextWordPosition(const QString& text, int position) {
    const int size = int(text.size());
    if (position < size && IsWordSeparator(text[position])) {
        while (position < size && IsWordSeparator(text[position])) ++position;
    } else {
        while (position < size && !IsSpace(text[position]) && !IsWordSeparator(text[position])) {
            ++position;
        }
    }
    while (position < size && IsSpace(text[position])) ++position;
    return position;
}

int PreviousWordPosition(const QString& text, int position) {
    while (position > 0 && IsSpace(text[position - 1])) --position;
    if (position > 0 && IsWordSeparator(text[position - 1])) {
        while (position > 0 && IsWordSeparator(text[position - 1])) --position;
    } else {
        while (position > 0 && !IsSpace(text[position - 1]) &&
               !IsWordSeparator(text[position - 1])) {
            --position;
        }
    }
    return position;
}

}  // namespace app
