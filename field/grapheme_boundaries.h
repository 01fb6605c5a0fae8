// Grapheme boundaries (where one character a reader sees ends and the next
// begins) of a text that may be many megabytes long, found by looking near
// the position asked about, and farther only as far as a cluster that long
// needs: the field's cursor moves and the error box's cuts of a pasted
// megabyte ask for one boundary at a time, and analysing all of the text for
// each would take a noticeable time.
#pragma once

#include <QString>
#include <QStringView>

namespace field {

// How a text shows on screen, code unit for code unit: each unit `replaced`
// picks shows as `replacement`. Boundaries are those of the text as it
// shows: a control character shown as a space takes a combining mark after
// it, and a carriage return and line feed shown as two spaces are two
// characters, not one.
struct Showing {
    bool (*replaced)(QChar);
    QChar replacement;
};

// `text` as `showing` shows it.
QString Shown(QStringView text, Showing showing);

// `position` lies between the two halves of a surrogate pair.
bool SplitsSurrogatePair(QStringView text, qsizetype position);

// The nearest boundary after `position` (the text's size at or past its
// end), and before it (0 at or before its start).
qsizetype NextGraphemeBoundary(QStringView text, qsizetype position, Showing showing);
qsizetype PreviousGraphemeBoundary(QStringView text, qsizetype position, Showing showing);
// `position` itself where it is a boundary, else the nearest boundary
// before or after it; `position` is first kept inside the text.
qsizetype GraphemeBoundaryAtOrBefore(QStringView text, qsizetype position, Showing showing);
qsizetype GraphemeBoundaryAtOrAfter(QStringView text, qsizetype position, Showing showing);

}  // namespace field
