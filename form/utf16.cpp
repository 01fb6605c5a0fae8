/*
 * Converts text between UTF-8 and UTF-16 and steps through UTF-16 by code point. Neither
 * conversion reports an error: input that is not well-formed comes out as U+FFFD, and every step
 * consumes at least one unit, so the loops end. Positions and lengths count code units, not code
 * points, and no state is kept between calls.
 */
#include "form/utf16.h"

namespace form {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code point of the well-formed UTF-8 sequence at `utf8[i]`, with its
// length in `length`; U+FFFD and the length of the ill-formed start
// otherwise (at least 1). The second byte's range depends on the first, as
// the Unicode standard's table of well-formed sequences says.
char32_t DecodeAt(std::string_view utf8, std::size_t i, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    length = 1;
    if (lead < 0x80) return lead;
    std::size_t needed;
    char32_t value;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 could only start overlong forms, so they fall to the last branch with stray
    // continuation bytes and F5 to FF, one byte consumed.
    if (lead >= 0xC2 && lead <= 0xDF) {
        needed = 1;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        needed = 2;
        value = lead & 0x0F;
        // E0 followed by less than A0 would be overlong (below U+0800); ED followed by more than
        // 9F would encode a surrogate.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        needed = 3;
        value = lead & 0x07;
        // Below 90 the form would be overlong (under U+10000); above 8F, past U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return kReplacementCharacter;
    }
    for (std::size_t k = 1; k <= needed; ++k) {
        if (i + k >= utf8.size()) return kReplacementCharacter;
        const auto byte = static_cast<unsigned char>(utf8[i + k]);
        if (k == 1 ? (byte < low || byte > high) : !IsContinuation(byte)) {
            return kReplacementCharacter;
        }
        value = (value << 6) | (byte & 0x3F);
        // Grows only once a byte is accepted, so the byte that breaks a sequence is decoded
        // afresh: E2 82 41 gives U+FFFD with length 2, then 'A'.
        length = k + 1;
    }
    return value;
}

void AppendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

bool SplitsSurrogatePair(std::u16string_view text, std::size_t position) {
    return position > 0 && position < text.size() && IsHighSurrogate(text[position - 1]) &&
           IsLowSurrogate(text[position]);
}

char32_t CodePointAt(std::u16string_view text, std::size_t position) {
    const char16_t unit = text[position];
    if (IsHighSurrogate(unit) && position + 1 < text.size() && IsLowSurrogate(text[position + 1])) {
        // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
        return 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (text[position + 1] - 0xDC00);
    }
    return unit;
}

std::size_t CodePointStartBefore(std::u16string_view text, std::size_t position) {
    // The code point before is a pair exactly when position - 1 falls between its halves.
    return SplitsSurrogatePair(text, position - 1) ? position - 2 : position - 1;
}

std::size_t CodePointUnits(std::u16string_view text, std::size_t position) {
    return SplitsSurrogatePair(text, position + 1) ? 2 : 1;
}

std::size_t CodePointCount(std::u16string_view text) {
    std::size_t count = text.size();
    // Written as i + 1 < size because size - 1 would wrap on an empty text. Each pair takes one
    // off the unit count.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (IsHighSurrogate(text[i]) && IsLowSurrogate(text[i + 1])) {
            --count;
            ++i;
        }
    }
    return count;
}

void AppendUtf16(char32_t code_point, std::u16string& out) {
    if (code_point < 0x10000) {
        out += static_cast<char16_t>(code_point);
    } else {
        code_point -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (code_point >> 10));
        out += static_cast<char16_t>(0xDC00 + (code_point & 0x3FF));
    }
}

std::u16string Utf16FromUtf8(std::string_view utf8) {
    std::u16string utf16;
    // Enough for any input: one to three bytes give one unit, four bytes at most two.
    utf16.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {  // the common case, a byte at a time
            utf16 += static_cast<char16_t>(lead);
            ++i;
            continue;
        }
        std::size_t length;
        AppendUtf16(DecodeAt(utf8, i, length), utf16);
        i += length;
    }
    return utf16;
}

std::string Utf8FromUtf16(std::u16string_view utf16) {
    std::string utf8;
    utf8.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); i += CodePointUnits(utf16, i)) {
        const char32_t c = CodePointAt(utf16, i);
        // CodePointAt returns a value in this range only for an unpaired surrogate, which
        // AppendUtf8 would encode as ill-formed UTF-8.
        AppendUtf8(c >= 0xD800 && c <= 0xDFFF ? kReplacementCharacter : c, utf8);
    }
    return utf8;
}

}  // namespace form
