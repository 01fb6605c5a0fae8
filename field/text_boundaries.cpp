#include "field/text_boundaries.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <optional>
#include <string_view>

namespace field {
namespace {

// How far the search looks to each side at first. Whether a grapheme
// boundary lies between two characters can depend on characters before
// them (an emoji sequence, a run of flags) and on where the cluster they
// belong to started; where that is farther away (a letter with a hundred
// combining accents), the search looks four times as far, and so on, up to
// the whole text.
constexpr int kReach = 64;

bool SplitsSurrogatePair(const QString& text, int position) {
    return position > 0 && position < text.size() && text[position - 1].isHighSurrogate() &&
           text[position].isLowSurrogate();
}

// A regional indicator letter (U+1F1E6 to U+1F1FF) starts at `position`.
bool IsRegionalIndicator(const QString& text, int position) {
    return position >= 0 && position + 1 < text.size() && text[position].unicode() == 0xD83C &&
           text[position + 1].unicode() >= 0xDDE6 && text[position + 1].unicode() <= 0xDDFF;
}

// `position`, or one unit further in `direction` if it splits a surrogate
// pair: a stretch that starts inside a character would see the characters
// after it wrongly.
int WholeCodePoint(const QString& text, int position, int direction) {
    return SplitsSurrogatePair(text, position) ? position + direction : position;
}

// Regional indicators pair up into flags from the start of their run, so a
// stretch starting inside a run must start after an even number of them.
int FlagPairStart(const QString& text, int position) {
    if (!IsRegionalIndicator(text, position)) return position;
    int before = 0;
    while (IsRegionalIndicator(text, position - 2 * (before + 1))) ++before;
    return before % 2 == 0 ? position : position - 2;
}

// The stretch of `text` from `start` to `end` as the field shows it.
QString Shown(const QString& text, int start, int end) {
    QString shown = text.mid(start, end - start);
    for (QChar& c : shown) {
        if (IsShownAsSpace(c)) c = u' ';
    }
    return shown;
}

// A boundary finder over the stretch of `text` within `reach` of
// `position`, as shown: a carriage return and line feed are two spaces
// there, not one character. Its answers are empty where the stretch is too
// short to be sure of them.
//
// The finder takes the stretch's first position as a boundary; what it
// finds after that is right, with one exception: the first boundary it
// finds may be false, when the stretch starts inside an emoji sequence
// joined by U+200D. So a boundary counts only if it lies past that first
// one, or the stretch starts where the text does, and only before the
// stretch's end, unless that is the text's end. A place it finds no
// boundary at is right throughout.
class NearbyGraphemes {
public:
    NearbyGraphemes(const QString& text, int position, int reach)
        : size_(int(text.size())),
          start_(FlagPairStart(text, WholeCodePoint(text, std::max(0, position - reach), -1))),
          end_(WholeCodePoint(text, std::min(size_, position + reach), 1)),
          finder_(QTextBoundaryFinder::Grapheme, Shown(text, start_, end_)) {
        if (start_ > 0) {
            const qsizetype found = finder_.toNextBoundary();
            first_ = found < 0 ? end_ : start_ + int(found);
        }
    }

    // The boundary after `position`, and the one before it.
    std::optional<int> Next(int position) {
        finder_.setPosition(position - start_);
        return Sure(finder_.toNextBoundary());
    }
    std::optional<int> Previous(int position) {
        finder_.setPosition(position - start_);
        return Sure(finder_.toPreviousBoundary());
    }
    std::optional<bool> IsBoundary(int position) {
        finder_.setPosition(position - start_);
        if (!finder_.isAtBoundary()) return false;
        if (Sure(position - start_)) return true;
        return std::nullopt;
    }

private:
    std::optional<int> Sure(qsizetype found) const {
        if (found < 0) return std::nullopt;
        const int position = start_ + int(found);
        if (start_ > 0 && position <= first_) return std::nullopt;
        if (position == end_ && end_ < size_) return std::nullopt;
        return position;
    }

    int size_;
    int start_;
    int end_;
    int first_ = 0;
    QTextBoundaryFinder finder_;
};

// `ask` of a NearbyGraphemes around `position`, looking farther until the
// answer is sure.
template <typename Ask>
auto AskNearby(const QString& text, int position, Ask ask) {
    const int size = int(text.size());
    for (int reach = kReach;;
         reach = reach >= size ? reach : int(std::min<qint64>(size, reach * qint64(4)))) {
        NearbyGraphemes graphemes(text, position, reach);
        if (const auto answer = ask(graphemes)) return *answer;
    }
}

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
    return AskNearby(text, position, [&](NearbyGraphemes& g) { return g.Next(position); });
}

int PreviousCursorPosition(const QString& text, int position) {
    if (position <= 0) return 0;
    return AskNearby(text, position, [&](NearbyGraphemes& g) { return g.Previous(position); });
}

int CursorPositionAtOrBefore(const QString& text, int position) {
    position = std::clamp<int>(position, 0, text.size());
    if (position == 0 || position == text.size()) return position;
    const bool boundary =
        AskNearby(text, position, [&](NearbyGraphemes& g) { return g.IsBoundary(position); });
    return boundary ? position : PreviousCursorPosition(text, position);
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

}  // namespace field
