/*
 * Finds where a field's cursor may stand and where a word move ends. The three cursor functions
 * hand the search to the grapheme code with kFieldShowing, so the cursor stops at the boundaries
 * of the text as drawn. The word moves instead step through the text unit by unit and stop at its
 * ends.
 */
#include "field/text_boundaries.h"

#include <string_view>

namespace field {
namespace {

// The punctuation a word move treats as a word of its own.
bool IsWordSeparator(QChar c) {
    static constexpr std::u16string_view kSeparators = u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\";
    return kSeparators.find(c.unicode()) != std::u16string_view::npos;
}

// QChar::isSpace covers the tab, which IsShownAsSpace leaves out, so a tab parts words too.
bool IsSpace(QChar c) { return c.isSpace() || IsShownAsSpace(c); }

}  // namespace

bool IsShownAsSpace(QChar c) {
    return (c.unicode() < 0x20 && c != u'\t') || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter;
}

int NextCursorPosition(const QString& text, int position) {
    return int(NextGraphemeBoundary(text, position, kFieldShowing));
}

int PreviousCursorPosition(const QString& text, int position) {
    return int(PreviousGraphemeBoundary(text, position, kFieldShowing));
}

int CursorPositionAtOrBefore(const QString& text, int position) {
    return int(GraphemeBoundaryAtOrBefore(text, position, kFieldShowing));
}

// In "foo, bar" a move from 0 stops at 3, before the comma, and the next one passes comma and
// space to 5.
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

// Tests the unit before `position`, so the result is where the run begins: 3 from 5 in "foo, bar".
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
