/*
 * Tells a console handle from others and writes text to a console. The text is converted whole
 * first, then sent in a loop that resumes after however many units each call took.
 */
#include "windows/runtime/console_text.h"

#include <algorithm>
#include <string>

namespace rt {
namespace {

std::wstring WideFromCodePage(UINT code_page, std::string_view text) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    // This first call only measures. With an explicit length, the size counts no terminator.
    const int size = MultiByteToWideChar(code_page, 0, text.data(), length, nullptr, 0);
    if (size <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(code_page, 0, text.data(), length, wide.data(), size);
    return wide;
}

// Consoles take a limited amount per call; a pair of surrogates is never cut
// in two between calls.
constexpr std::size_t kChunkUnits = 8192;

}  // namespace

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

bool WriteTextToConsole(HANDLE console, UINT code_page, std::string_view text) {
    const std::wstring wide = WideFromCodePage(code_page, text);
    if (wide.empty() && !text.empty()) return false;
    std::size_t done = 0;
    while (done < wide.size()) {
        std::size_t chunk = std::min(wide.size() - done, kChunkUnits);
        // If 9000 units are left and the 8192nd is a high surrogate, 8191 go out and the pair
        // opens the next call.
        if (chunk < wide.size() - done && IS_HIGH_SURROGATE(wide[done + chunk - 1])) --chunk;
        DWORD written = 0;
        if (!WriteConsoleW(console, wide.data() + done, static_cast<DWORD>(chunk), &written,
                           nullptr) ||
            written == 0) {
            return false;
        }
        done += written;
    }
    return true;
}

}  // namespace rt
