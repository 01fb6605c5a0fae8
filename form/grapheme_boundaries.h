// Grapheme cluster boundaries (where one character a reader sees ends and
// the next begins) of UTF-16 text, as Unicode's extended grapheme clusters
// have them: a letter with its accents, a CR LF pair, a Hangul syllable of
// jamo, an emoji sequence joined by U+200D, a flag of two regional
// indicators. They are the boundaries Qt's QTextBoundaryFinder finds, which
// the Qt window cut by before these rules were shared, except in two
// places: a run of regional indicators right after a pictograph pairs from
// its first one here (Qt 6.4 leaves that one alone and splits every flag
// after it), and Qt's own rules for the syllables of Indic and South-East
// Asian scripts are not followed.
// Each answer looks only at the code points around the position, and
// farther back only over a run that the rules need whole (the accents
// before a joiner, a run of regional indicators), so that a text of
// megabytes costs no more than the stretch asked about.
#pragma once

#include <cstddef>
#include <string_view>

namespace form {

// How a text shows on screen, code point for code point: the boundaries
// are those of the text as shown. A control character the error box shows
// as U+FFFD takes a combining mark after it, as U+FFFD does. nullptr: as
// written.
using ShownAs = char32_t (*)(char32_t);

// 0 and the text's size are boundaries; a place inside a surrogate pair is
// none.
bool IsGraphemeBoundary(std::u16string_view text, std::size_t position, ShownAs shown = nullptr);

// The nearest boundary after `position` (the text's size at or past its
// end), and before it (0 at or before its start).
std::size_t NextGraphemeBoundary(std::u16string_view text, std::size_t position,
                                 ShownAs shown = nullptr);
std::size_t PreviousGraphemeBoundary(std::u16string_view text, std::size_t position,
                                     ShownAs shown = nullptr);

// `position` itself where it is a boundary, else the nearest boundary
// before or after it; `position` is first kept inside the text.
std::size_t GraphemeBoundaryAtOrBefore(std::u16string_view text, std::size_t position,
                                       ShownAs shown = nullptr);
std::size_t GraphemeBoundaryAtOrAfter(std::u16string_view text, std::size_t position,
                                      ShownAs shown = nullptr);

}  // namespace form
