#include "windows/lines/console_input.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace lines {
namespace {

constexpr wchar_t kCtrlZ = 0x1A;
// UTF-16 code units asked for at a time; a longer line comes in pieces.
constexpr DWORD kUnitsPerRead = 4096;

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }

// The one console a process reads its typed input from: what it typed and
// the reader has not taken yet, and where the typing stands.
struct TypedText {
    std::string unread;     // UTF-8
    wchar_t held_high = 0;  // a high surrogate whose pair the next piece starts with
    bool at_line_start = true;
    bool ended = false;
};

TypedText& Typed() {
    static TypedText typed;
    return typed;
}

// Reads the next piece of a line into typed.unread; false at the end of
// the input or on an error (errno set, typed.ended not).
bool ReadPiece(HANDLE console, TypedText& typed) {
    wchar_t units[kUnitsPerRead + 1];
    DWORD count = 0;
    if (!ReadConsoleW(console, units + 1, kUnitsPerRead, &count, nullptr)) {
        errno = EIO;
        return false;
    }
    if (count == 0 || (typed.at_line_start && units[1] == kCtrlZ)) {
        typed.ended = true;
        return false;
    }
    // A surrogate pair cut between two pieces is converted whole.
    wchar_t* start = units + 1;
    if (typed.held_high != 0) {
        *--start = typed.held_high;
        typed.held_high = 0;
    }
    wchar_t* end = units + 1 + count;
    if (IsHighSurrogate(end[-1])) typed.held_high = *--end;
    typed.at_line_start = end > start && end[-1] == L'\n';
    const int length = static_cast<int>(end - start);
    if (length == 0) return true;
    // An unpaired surrogate becomes U+FFFD, as in the tool's other input.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, start, length, nullptr, 0, nullptr, nullptr);
    const std::size_t old_size = typed.unread.size();
    typed.unread.resize(old_size + static_cast<std::size_t>(bytes));
    WideCharToMultiByte(CP_UTF8, 0, start, length, typed.unread.data() + old_size, bytes, nullptr,
                        nullptr);
    return true;
}

}  // namespace

long ReadTypedText(HANDLE console, char* buffer, std::size_t size) {
    TypedText& typed = Typed();
    while (typed.unread.empty()) {
        if (typed.ended) return 0;
        if (!ReadPiece(console, typed)) return typed.ended ? 0 : -1;
    }
    const std::size_t given = std::min(size, typed.unread.size());
    std::memcpy(buffer, typed.unread.data(), given);
    typed.unread.erase(0, given);
    return static_cast<long>(given);
}

}  // namespace lines
