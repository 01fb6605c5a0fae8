#include "windows/window/application_title.h"

#include <windows.h>

namespace window {
namespace {

// The caption buffer of the error box holds 255 characters.
constexpr std::size_t kMaxTitleLength = 255;

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }

std::wstring RunningExecutablePath() {
    // The path can be longer than MAX_PATH; the buffer grows until it fits.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), path.size());
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

std::wstring ApplicationTitleFromPath(std::wstring_view executable_path) {
    std::wstring_view name = executable_path;
    if (const auto slash = name.rfind(L'\\'); slash != std::wstring_view::npos) {
        name.remove_prefix(slash + 1);
    }
    if (const auto dot = name.find(L'.'); dot != std::wstring_view::npos) {
        name = name.substr(0, dot);
    }
    std::wstring title(name);
    if (title.empty()) return title;

    const std::size_t first = IsHighSurrogate(title[0]) && title.size() > 1 ? 2 : 1;
    if (title.size() > first) {
        CharLowerBuffW(title.data() + first, static_cast<DWORD>(title.size() - first));
    }
    if (title.size() > kMaxTitleLength) {
        std::size_t cut = kMaxTitleLength;
        if (IsHighSurrogate(title[cut - 1])) --cut;
        title.resize(cut);
    }
    return title;
}

const std::wstring& ApplicationTitle() {
    static const std::wstring title = ApplicationTitleFromPath(RunningExecutablePath());
    return title;
}

}  // namespace window
