// The application's title, the caption of every error box: the
// executable's file name without extension, its first character as
// written and the rest in lower case.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace form {

// The caption buffer of the error box holds this many UTF-16 code units.
inline constexpr std::size_t kMaxTitleLength = 255;

// `file_name` is the name without its folder (the shell knows its own
// separator): "SAMPLE.EXE" gives "Sample", "my.tool.exe" gives "my",
// ".calc" gives "". Lower case is Unicode's full one ("İ" lowers to "i"
// and a combining dot). At most kMaxTitleLength code units, never half a
// surrogate pair.
std::u16string ApplicationTitle(std::u16string_view file_name);

}  // namespace form
