/*
 * Cuts the running executable's path down to its file name and has the form make the title from
 * it; the first call's result is kept for later ones.
 */
#include "windows/window/application_title.h"

#include <windows.h>

#include "form/application_title.h"
#include "windows/window/form_text.h"

namespace window {
namespace {

std::wstring RunningExecutablePath() {
    // The path can be longer than MAX_PATH; the buffer grows until it fits.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), path.size());
        // A path that does not fit returns the full buffer size, so only a smaller length proves
        // it whole; 260 units grow to 520, then 1040.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

std::wstring ApplicationTitleFromPath(std::wstring_view executable_path) {
    std::wstring_view file_name = executable_path;
    if (const auto slash = file_name.rfind(L'\\'); slash != std::wstring_view::npos) {
        file_name.remove_prefix(slash + 1);
    }
    return WideText(form::ApplicationTitle(FormText(file_name)));
}

const std::wstring& ApplicationTitle() {
    static const std::wstring title = ApplicationTitleFromPath(RunningExecutablePath());
    return title;
}

}  // namespace window
