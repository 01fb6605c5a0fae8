#include "form/grapheme_boundaries.h"

#include <algorithm>

#include "form/unicode_properties.h"
#include "form/utf16.h"

namespace form {
namespace {

using unicode::GraphemeBreak;

GraphemeBreak ClassAt(std::u16string_view text, std::size_t position, ShownAs shown) {
    const char32_t code_point = CodePointAt(text, position);
    return unicode::GraphemeBreakOf(shown != nullptr ? shown(code_point) : code_point);
}

bool IsControlLike(GraphemeBreak c) {
    return c == GraphemeBreak::kControl || c == GraphemeBreak::kCR || c == GraphemeBreak::kLF;
}

// Whether the rules that look at two neighbouring classes only put a
// boundary between them: no break inside CR LF, a break around controls,
// none inside a Hangul syllable, none before an accent, a joiner or a
// spacing mark, none after a prepended mark.
bool BreaksBetween(GraphemeBreak before, GraphemeBreak after) {
    using enum GraphemeBreak;
    if (before == kCR && after == kLF) return false;
    if (IsControlLike(before) || IsControlLike(after)) return true;
    if (before == kL && (after == kL || after == kV || after == kLv || after == kLvt)) {
        return false;
    }
    if ((before == kLv || before == kV) && (after == kV || after == kT)) return false;
    if ((before == kLvt || before == kT) && after == kT) return false;
    if (after == kExtend || after == kZwj || after == kSpacingMark) return false;
    if (before == kPrepend) return false;
    return true;
}

// Regional indicators pair up into flags from the start of their run,
// whatever stands before it: a boundary lies between two of them after an
// even number.
bool EvenRegionalIndicatorsBefore(std::u16string_view text, std::size_t position, ShownAs shown) {
    bool even = true;
    while (position > 0) {
        position = CodePointStartBefore(text, position);
        if (ClassAt(text, position, shown) != GraphemeBreak::kRegionalIndicator) return even;
        even = !even;
    }
    return even;
}

// The joiner that ends at `position` follows a pictograph and accents
// only: the pictograph after it joins the sequence.
bool JoinerFollowsPictograph(std::u16string_view text, std::size_t position, ShownAs shown) {
    position = CodePointStartBefore(text, position);  // the joiner's start
    while (position > 0) {
        position = CodePointStartBefore(text, position);
        const GraphemeBreak c = ClassAt(text, position, shown);
        if (c != GraphemeBreak::kExtend) return c == GraphemeBreak::kExtendedPictographic;
    }
    return false;
}

}  // namespace

bool IsGraphemeBoundary(std::u16string_view text, std::size_t position, ShownAs shown) {
    if (position == 0 || position >= text.size()) return true;
    if (SplitsSurrogatePair(text, position)) return false;
    const GraphemeBreak before = ClassAt(text, CodePointStartBefore(text, position), shown);
    const GraphemeBreak after = ClassAt(text, position, shown);
    if (before == GraphemeBreak::kRegionalIndicator && after == GraphemeBreak::kRegionalIndicator) {
        return EvenRegionalIndicatorsBefore(text, position, shown);
    }
    if (before == GraphemeBreak::kZwj && after == GraphemeBreak::kExtendedPictographic &&
        JoinerFollowsPictograph(text, position, shown)) {
        return false;
    }
    return BreaksBetween(before, after);
}

std::size_t NextGraphemeBoundary(std::u16string_view text, std::size_t position, ShownAs shown) {
    if (position >= text.size()) return text.size();
    do {
        position += CodePointUnits(text, position);
    } while (!IsGraphemeBoundary(text, position, shown));
    return position;
}

std::size_t PreviousGraphemeBoundary(std::u16string_view text, std::size_t position,
                                     ShownAs shown) {
    if (position == 0) return 0;
    position = std::min(position, text.size());
    // From inside a surrogate pair, the pair's start is the first place to
    // ask about.
    if (SplitsSurrogatePair(text, position)) ++position;
    do {
        position = CodePointStartBefore(text, position);
    } while (!IsGraphemeBoundary(text, position, shown));
    return position;
}

std::size_t GraphemeBoundaryAtOrBefore(std::u16string_view text, std::size_t position,
                                       ShownAs shown) {
    position = std::min(position, text.size());
    return IsGraphemeBoundary(text, position, shown)
               ? position
               : PreviousGraphemeBoundary(text, position, shown);
}

std::size_t GraphemeBoundaryAtOrAfter(std::u16string_view text, std::size_t position,
                                      ShownAs shown) {
    position = std::min(position, text.size());
    return IsGraphemeBoundary(text, position, shown) ? position
                                                     : NextGraphemeBoundary(text, position, shown);
}

}  // namespace form
