// Where the cursor may stand and where words begin in a field's text,
// found by looking near the position asked about: a field can hold a text
// of many megabytes, and analysing all of it for one key press would take a
// noticeable time.
#pragma once

#include <QString>

#include "field/grapheme_boundaries.h"

namespace field {

// Control characters, line and paragraph separators and the object
// replacement character would show as boxes or break the line; a field
// draws them as spaces, and its cursor and word moves treat them as the
// spaces they look like.
bool IsShownAsSpace(QChar c);
// How a field shows its text, and whose grapheme boundaries its cursor
// stops at.
inline constexpr Showing kFieldShowing{&IsShownAsSpace, u' '};

// The next or previous place between two grapheme clusters (what a reader
// sees as one character): the cursor never stands inside one.
int NextCursorPosition(const QString& text, int position);
int PreviousCursorPosition(const QString& text, int position);
// `position`, or the nearest place before it where the cursor may stand.
int CursorPositionAtOrBefore(const QString& text, int position);

// Ctrl+Right and Ctrl+Left: past the rest of a word or of a run of
// punctuation, and then past the spaces that follow; backwards, past the
// spaces and then to the start of the word or run before them.
int NextWordPosition(const QString& text, int position);
int PreviousWordPosition(const QString& text, int position);

}  // namespace field
