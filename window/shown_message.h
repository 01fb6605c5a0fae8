// How the error box puts a message on screen. A message can quote whatever
// the user pasted into a field, a megabyte or line breaks included; laying
// that out takes seconds and can push the OK button off the screen. The box
// shows a short, one-paragraph, wrappable form instead; the full text stays
// available for copying.
#pragma once

#include <QString>
#include <string_view>

namespace window {

// Messages longer than this many UTF-16 code units are shortened.
inline constexpr qsizetype kShownMessageLength = 300;

// Returns `message` as the box shows it:
// - every control character (C0, DEL, C1), line or paragraph separator and
//   explicit bidirectional embedding, override or isolate as the
//   replacement character U+FFFD, which every font shows;
// - when longer than kShownMessageLength, its middle replaced by
//   "…(N characters left out)…": about half the limit is kept at each end,
//   cut between grapheme clusters where possible, never inside a surrogate
//   pair; N counts Unicode code points;
// - a zero-width space into every long run without a place to wrap;
// - with right-to-left characters, a left-to-right mark in front, so that
//   the message reads left to right as a whole.
QString ShownMessage(const QString& message);

// The same for the message `utf8_message` + `utf8_suffix`, in UTF-8. Of a
// long message only the ends that show are converted, so that quoting a
// pasted text of megabytes costs no second copy of it.
QString ShownMessage(std::string_view utf8_message, std::string_view utf8_suffix);

}  // namespace window
