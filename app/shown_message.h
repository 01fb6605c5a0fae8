// How the error box puts a message on screen. A message can quote whatever
// the user pasted into a field, a megabyte or line breaks included; laying
// that out takes seconds and can push the OK button off the screen. The box
// shows a short, one-paragraph form instead; the full text stays available
// for copying.
#pragma once

#include <QString>

namespace app {

// Messages longer than this many UTF-16 code units are shortened.
inline constexpr qsizetype kShownMessageLength = 300;

// Returns `message` with every control character (C0, DEL, C1) and line or
// paragraph separator replaced by a visible symbol, and, when it is longer
// than kShownMessageLength, with its middle replaced by
// "…(N characters left out)…": about half the limit is kept at each end,
// cut between grapheme clusters where possible, never inside a surrogate
// pair. N counts Unicode code points.
QString ShownMessage(const QString& message);

}  // namespace app
