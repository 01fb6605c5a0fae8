/*
 * Answers questions about a code point by binary search in the range tables, all through Find,
 * with a default when no range holds it. Lower case first consults a separate list of code points
 * that lower to several.
 */
#include "form/unicode_properties.h"

#include <algorithm>
#include <span>

#include "form/utf16.h"

namespace form::unicode {
namespace {

// The range of `ranges` that holds `code_point`, or nullptr.
template <typename Range>
const Range* Find(std::span<const Range> ranges, char32_t code_point) {
    // Finds the first range starting past the code point, so only the one before it can hold it.
    // This needs ranges sorted by `first` that do not overlap.
    const auto after =
        std::upper_bound(ranges.begin(), ranges.end(), code_point,
                         [](char32_t value, const Range& range) { return value < range.first; });
    if (after == ranges.begin()) return nullptr;
    const Range& range = *(after - 1);
    return code_point <= range.last ? &range : nullptr;
}

}  // namespace

GraphemeBreak GraphemeBreakOf(char32_t code_point) {
    const auto* range = Find(std::span(kGraphemeBreakRanges, kGraphemeBreakRangesSize), code_point);
    return range != nullptr ? range->value : GraphemeBreak::kOther;
}

bool IsInvisibleControl(char32_t code_point) {
    // The usual ones, without a search: ASCII's controls and its printable
    // characters.
    if (code_point < 0x7F) return code_point < 0x20;
    // DEL (0x7F) is the lowest value that gets here.
    return Find(std::span(kInvisibleControlRanges, kInvisibleControlRangesSize), code_point) !=
           nullptr;
}

bool IsRightToLeft(char32_t code_point) {
    if (code_point < 0x0590) return false;  // no right-to-left script before Hebrew
    return Find(std::span(kRightToLeftRanges, kRightToLeftRangesSize), code_point) != nullptr;
}

void AppendLowerCase(char32_t code_point, std::u16string& out) {
    const std::span special(kSpecialLowerCases, kSpecialLowerCasesSize);
    const auto found = std::find_if(special.begin(), special.end(), [&](const auto& entry) {
        return entry.code_point == code_point;
    });
    if (found != special.end()) {
        for (const char32_t lower : found->lower) {
            if (lower != 0) AppendUtf16(lower, out);
        }
        // Returning here keeps the range mapping below from appending a second lower case.
        return;
    }
    const auto* range = Find(std::span(kLowerCaseRanges, kLowerCaseRangesSize), code_point);
    // Being inside the range is not enough: with first 0x100, stride 2 and delta 1, 0x102 becomes
    // 0x103, but 0x103 is off the stride and stays.
    if (range != nullptr && (code_point - range->first) % range->stride == 0) {
        code_point = static_cast<char32_t>(static_cast<std::int32_t>(code_point) + range->delta);
    }
    AppendUtf16(code_point, out);
}

}  // namespace form::unicode
