// What Ctrl+C in an error box copies: caption, text and buttons between
// dashed lines, the way desktop message boxes commonly copy, so that the
// user gets back the text that was rejected.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace form {

// The block for a box captioned `title` with the whole message `text` (not
// the shortened form on screen) and the captions of its `buttons`, each
// line ended by `line_break`; each button's caption is followed by three
// spaces.
std::u16string BoxCopyText(std::u16string_view title, std::u16string_view text,
                           std::span<const std::u16string_view> buttons,
                           std::u16string_view line_break);

}  // namespace form
