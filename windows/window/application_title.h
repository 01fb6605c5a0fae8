// The application's title: the executable's file name without folder and
// extension, its first character as written and the rest in lower case. It
// is the caption of every error box.
#pragma once

#include <string>
#include <string_view>

namespace window {

// "C:\bin\SAMPLE.EXE" gives "Sample", "my.tool.exe" gives "my". At most
// 255 UTF-16 code units, never half a surrogate pair.
std::wstring ApplicationTitleFromPath(std::wstring_view executable_path);

// The title of the running executable, derived once.
const std::wstring& ApplicationTitle();

}  // namespace window
