// The error box's shown message of any text: the UTF-8 form, which
// converts only the ends of a long message, gives what converting the
// message whole gives, and the shown form stays short. The input, made
// well-formed UTF-8 as every message is (each ill-formed sequence as
// U+FFFD), is repeated past the size from which only the ends are
// converted.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "form/shown_message.h"
#include "form/utf16.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the suffix and how long the message grows.
    const std::string_view suffix = (data[0] & 1) != 0 ? "." : "";
    const std::string piece = form::Utf8FromUtf16(
        form::Utf16FromUtf8(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1)));
    std::string message;
    const std::size_t wanted = (data[0] >> 1) * 1024 + 64 * 1024;
    while (!piece.empty() && message.size() < wanted) message += piece;

    const std::u16string shown = form::ShownMessage(message, suffix);
    const std::u16string whole =
        form::ShownMessage(form::Utf16FromUtf8(message) + form::Utf16FromUtf8(suffix));
    if (shown != whole) Fail("the UTF-8 form differs from the whole conversion");
    // Each end at most half the limit and a quarter more, the note, the mark.
    if (shown.size() > 2 * (form::kShownMessageLength / 2 + form::kShownMessageLength / 4) + 48) {
        Fail("the shown message is too long");
    }
    return 0;
}
