// The Unicode properties the form's rules need, as ranges of code points
// sorted by their first one (unicode_tables.cpp, written by
// make_unicode_tables.py). A code point no range holds has the default:
// grapheme break class Other, not invisible, not right-to-left, its own
// lower case.
#pragma once

#include <cstddef>
#include <cstdint>

namespace form::unicode {

// The grapheme cluster break classes, with Extended_Pictographic as one
// more class: no code point has both.
enum class GraphemeBreak : std::uint8_t {
    kOther,
    kCR,
    kLF,
    kControl,
    kExtend,
    kZwj,
    kRegionalIndicator,
    kPrepend,
    kSpacingMark,
    kL,
    kV,
    kT,
    kLv,
    kLvt,
    kExtendedPictographic,
};

struct GraphemeBreakRange {
    char32_t first;
    char32_t last;
    GraphemeBreak value;
};

struct CodePointRange {
    char32_t first;
    char32_t last;
};

// Code points first, first + stride, ... up to last lower to code point +
// delta.
struct LowerCaseRange {
    char32_t first;
    char32_t last;
    std::int32_t stride;
    std::int32_t delta;
};

// A code point whose lower case is more than one code point (zeros after
// the last).
struct SpecialLowerCase {
    char32_t code_point;
    char32_t lower[3];
};

extern const GraphemeBreakRange kGraphemeBreakRanges[];
extern const std::size_t kGraphemeBreakRangesSize;
// General category Cc; bidirectional class B; the explicit embeddings,
// overrides, isolates and their ends; U+2028.
extern const CodePointRange kInvisibleControlRanges[];
extern const std::size_t kInvisibleControlRangesSize;
// Bidirectional class R or AL.
extern const CodePointRange kRightToLeftRanges[];
extern const std::size_t kRightToLeftRangesSize;
extern const LowerCaseRange kLowerCaseRanges[];
extern const std::size_t kLowerCaseRangesSize;
extern const SpecialLowerCase kSpecialLowerCases[];
extern const std::size_t kSpecialLowerCasesSize;

}  // namespace form::unicode
