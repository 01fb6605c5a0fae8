#include "field/grapheme_boundaries.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <optional>

namespace field {
namespace {

// How far the search looks to each side at first. Whether a grapheme
// boundary lies between two characters can depend on characters before
// them (an emoji sequence, a run of flags) and on where the cluster they
// belong to started; where that is farther away (a letter with a hundred
// combining accents), the search looks four times as far, and so on, up to
// the whole text.
constexpr qsizetype kReach = 64;

// A regional indicator letter (U+1F1E6 to U+1F1FF) starts at `position`.
bool IsRegionalIndicator(QStringView text, qsizetype position) {
    return position >= 0 && position + 1 < text.size() && text[position].unicode() == 0xD83C &&
           text[position + 1].unicode() >= 0xDDE6 && text[position + 1].unicode() <= 0xDDFF;
}

// `position`, or one unit further in `direction` if it splits a surrogate
// pair: a stretch that starts inside a character would see the characters
// after it wrongly.
qsizetype WholeCodePoint(QStringView text, qsizetype position, int direction) {
    return SplitsSurrogatePair(text, position) ? position + direction : position;
}

// Regional indicators pair up into flags from the start of their run, so a
// stretch starting inside a run must start after an even number of them.
qsizetype FlagPairStart(QStringView text, qsizetype position) {
    if (!IsRegionalIndicator(text, position)) return position;
    qsizetype before = 0;
    while (IsRegionalIndicator(text, position - 2 * (before + 1))) ++before;
    return before % 2 == 0 ? position : position - 2;
}

// A boundary finder over the stretch of `text` within `reach` of
// `position`, as shown. Its answers are empty where the stretch is too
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
    NearbyGraphemes(QStringView text, qsizetype position, qsizetype reach, Showing showing)
        : size_(text.size()),
          start_(FlagPairStart(text,
                               WholeCodePoint(text, std::max<qsizetype>(0, position - reach), -1))),
          end_(WholeCodePoint(text, std::min(size_, position + reach), 1)),
          finder_(QTextBoundaryFinder::Grapheme,
                  Shown(text.sliced(start_, end_ - start_), showing)) {
        if (start_ > 0) {
            const qsizetype found = finder_.toNextBoundary();
            first_ = found < 0 ? end_ : start_ + found;
        }
    }

    // The boundary after `position`, and the one before it.
    std::optional<qsizetype> Next(qsizetype position) {
        finder_.setPosition(position - start_);
        return Sure(finder_.toNextBoundary());
    }
    std::optional<qsizetype> Previous(qsizetype position) {
        finder_.setPosition(position - start_);
        return Sure(finder_.toPreviousBoundary());
    }
    std::optional<bool> IsBoundary(qsizetype position) {
        finder_.setPosition(position - start_);
        if (!finder_.isAtBoundary()) return false;
        if (Sure(position - start_)) return true;
        return std::nullopt;
    }

private:
    std::optional<qsizetype> Sure(qsizetype found) const {
        if (found < 0) return std::nullopt;
        const qsizetype position = start_ + found;
        if (start_ > 0 && position <= first_) return std::nullopt;
        if (position == end_ && end_ < size_) return std::nullopt;
        return position;
    }

    qsizetype size_;
    qsizetype start_;
    qsizetype end_;
    qsizetype first_ = 0;
    QTextBoundaryFinder finder_;
};

// `ask` of a NearbyGraphemes around `position`, looking farther until the
// answer is sure.
template <typename Ask>
auto AskNearby(QStringView text, qsizetype position, Showing showing, Ask ask) {
    const qsizetype size = text.size();
    for (qsizetype reach = kReach;; reach = std::max(reach, std::min(size, reach * 4))) {
        NearbyGraphemes graphemes(text, position, reach, showing);
        if (const auto answer = ask(graphemes)) return *answer;
    }
}

bool IsBoundary(QStringView text, qsizetype position, Showing showing) {
    if (position <= 0 || position >= text.size()) return true;
    return AskNearby(text, position, showing,
                     [&](NearbyGraphemes& g) { return g.IsBoundary(position); });
}

}  // namespace

QString Shown(QStringView text, Showing showing) {
    QString shown = text.toString();
    for (QChar& c : shown) {
        if (showing.replaced(c)) c = showing.replacement;
    }
    return shown;
}

bool SplitsSurrogatePair(QStringView text, qsizetype position) {
    return position > 0 && position < text.size() && text[position - 1].isHighSurrogate() &&
           text[position].isLowSurrogate();
}

qsizetype NextGraphemeBoundary(QStringView text, qsizetype position, Showing showing) {
    if (position >= text.size()) return text.size();
    position = std::max<qsizetype>(position, 0);
    return AskNearby(text, position, showing, [&](NearbyGraphemes& g) { return g.Next(position); });
}

qsizetype PreviousGraphemeBoundary(QStringView text, qsizetype position, Showing showing) {
    if (position <= 0) return 0;
    position = std::min(position, text.size());
    return AskNearby(text, position, showing,
                     [&](NearbyGraphemes& g) { return g.Previous(position); });
}

qsizetype GraphemeBoundaryAtOrBefore(QStringView text, qsizetype position, Showing showing) {
    position = std::clamp<qsizetype>(position, 0, text.size());
    return IsBoundary(text, position, showing) ? position
                                               : PreviousGraphemeBoundary(text, position, showing);
}

qsizetype GraphemeBoundaryAtOrAfter(QStringView text, qsizetype position, Showing showing) {
    position = std::clamp<qsizetype>(position, 0, text.size());
    return IsBoundary(text, position, showing) ? position
                                               : NextGraphemeBoundary(text, position, showing);
}

}  // namespace field
