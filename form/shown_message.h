// How an error box puts a message on screen. A message can quote whatever
// the user pasted into a field, a megabyte or line breaks included; laying
// that out takes seconds and can push the OK button off the screen. The box
// shows a short, one-paragraph form instead; Ctrl+C in it copies the whole
// text (box_copy.h). Where its lines may wrap is the box's own matter.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace form {

// Messages longer than this many UTF-16 code units are shortened.
inline constexpr std::size_t kShownMessageLength = 300;

// What the box puts in front of a message that holds right-to-left text.
inline constexpr char16_t kLeftToRightMark = u'\u200E';

// Returns `message` as the box shows it:
// - every control character (C0, DEL, C1), line or paragraph separator and
//   explicit bidirectional embedding, override or isolate as the
//   replacement character U+FFFD, which every font shows;
// - when longer than kShownMessageLength, its middle replaced by
//   "…(N characters left out)…": about half the limit is kept at each end,
//   cut between grapheme clusters of the text as shown where that keeps at
//   least half of what it should, else between code points, never inside a
//   surrogate pair; N counts code points;
// - with a right-to-left letter in what shows, kLeftToRightMark in front,
//   so that the message reads left to right as a whole.
std::u16string ShownMessage(std::u16string_view message);

// The same for the message `utf8_message` + `utf8_suffix`, in well-formed
// UTF-8 (the count of what is left out takes each byte that starts a
// sequence for one code point). Of a long message only the ends that show
// are converted, so that quoting a pasted text of megabytes costs no second
// copy of it.
std::u16string ShownMessage(std::string_view utf8_message, std::string_view utf8_suffix);

}  // namespace form
