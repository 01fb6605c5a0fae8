// The application's title (form/application_title.h) of the running
// executable: the caption of every error box.
#pragma once

#include <string>
#include <string_view>

namespace window {

// The title of the file name after the last backslash: "C:\bin\SAMPLE.EXE"
// gives "Sample".
std::wstring ApplicationTitleFromPath(std::wstring_view executable_path);

// The title of the running executable, derived once.
const std::wstring& ApplicationTitle();

}  // namespace window
