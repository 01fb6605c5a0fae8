/*
 * Converts between UTF-16 and UTF-8 one code point at a time: each conversion decodes a code point
 * from its input and hands it to the append helper of the other encoding. What cannot be decoded
 * is replaced and the loop goes on, so the rest of the text is kept.
 */
#include "web/utf_text.h"

#include <cstdint>

namespace web {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        // U+1F600 gives F0 9F 98 80: the top three bits go in the lead byte, six in each trail
        // byte.
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

void AppendUtf16(std::u16string& out, char32_t code) {
    if (code < 0x10000) {
        out += static_cast<char16_t>(code);
    } else {
        // Leaves 20 bits, ten for each surrogate: U+1F600 becomes 0xF600, which gives D83D and
        // DE00.
        code -= 0x10000;
        out += static_cast<char16_t>(0xD800 | (code >> 10));
        out += static_cast<char16_t>(0xDC00 | (code & 0x3FF));
    }
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::string Utf8FromUtf16(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        if (IsHighSurrogate(unit) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
            AppendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) +
                                (char32_t(utf16[i + 1]) - 0xDC00));
            // The low surrogate is used up as well; without this step it would be read again as
            // unpaired and add a U+FFFD.
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

// The command writes well-formed UTF-8 and quotes the field's text, which
// came from Utf8FromUtf16; a malformed sequence still gives U+FFFD rather
// than reading past the end.
std::u16string Utf16FromUtf8(std::string_view utf8) {
    std::u16string out;
    // Enough for the whole result, as no byte adds more than one UTF-16 unit.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<std::uint8_t>(utf8[i]);
        const int trail_count = lead < 0x80    ? 0
                                : lead >= 0xF0 ? 3
                                : lead >= 0xE0 ? 2
                                : lead >= 0xC0 ? 1
                                               : -1;  // a stray trail byte
        // The last trail byte is at i + trail_count, so a sequence cut off by the end of the text
        // is caught before the loop below reads it.
        if (trail_count < 0 || i + trail_count >= utf8.size()) {
            out += static_cast<char16_t>(kReplacement);
            ++i;
            continue;
        }
        // Keeps the lead byte's own bits: the mask is 0x1F, 0x0F or 0x07 for one, two or three
        // trail bytes.
        char32_t code = trail_count == 0 ? lead : lead & (0x3F >> trail_count);
        bool well_formed = true;
        for (int k = 1; k <= trail_count; ++k) {
            const auto trail = static_cast<std::uint8_t>(utf8[i + k]);
            if ((trail & 0xC0) != 0x80) {
                well_formed = false;
                break;
            }
            code = (code << 6) | (trail & 0x3F);
        }
        if (!well_formed) {
            out += static_cast<char16_t>(kReplacement);
            // Steps over the lead byte alone, so that the byte that broke the sequence is read
            // afresh: C3 41 gives U+FFFD, then "A".
            ++i;
            continue;
        }
        AppendUtf16(out, code);
        i += trail_count + 1;
    }
    return out;
}

}  // namespace web
