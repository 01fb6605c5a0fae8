// How the error box puts a message on screen. A message can quote whatever
// the user pasted into a field, a megabyte or line breaks included; the box
// would grow past the screen's edges and hide its OK button. The box shows
// a short, one-paragraph form instead; Ctrl+C in it copies the whole text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace window {

// Messages longer than this many UTF-16 code units are shortened.
inline constexpr std::size_t kShownMessageLength = 300;

// `message` as the box shows it: every control character (C0, DEL, C1),
// line or paragraph separator and bidirectional embedding, override or
// isolate as U+FFFD; when longer than kShownMessageLength, its middle
// replaced by " …(N characters left out)… ", half the limit kept at each
// end, never cut inside a surrogate pair; N counts code points; a line
// break after every 40 code units without a space, where the box would not
// wrap.
std::wstring ShownMessage(std::wstring_view message);

}  // namespace window
