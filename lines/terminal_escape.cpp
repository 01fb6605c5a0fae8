/*
 * Copies printable ASCII and whole valid UTF-8 characters and spells out the rest.
 * EscapeForTerminal chooses the form from the byte at its position and moves on by what it
 * consumed, while Utf8SequenceLength judges a sequence without consuming it.
 */
#include "lines/terminal_escape.h"

#include <cstddef>

namespace lines {
namespace {

void AppendHex(std::string& out, unsigned char byte) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0x0F];
}

// The form of an ASCII control character or DEL.
void AppendControl(std::string& out, unsigned char byte) {
    static constexpr char kLetters[] = "abtnvfr";  // for 0x07 to 0x0D
    if (byte >= 0x07 && byte <= 0x0D) {
        out += '\\';
        // 0x0A gives index 3, the letter n.
        out += kLetters[byte - 0x07];
    } else {
        AppendHex(out, byte);
    }
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char lead = byte(0);
    std::size_t length;
    // The narrowed ranges do the finer checks: E0 before a byte below A0 and F0 before one below
    // 90 would be overlong, ED before one above 9F a surrogate, and F4 before one above 8F past
    // U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // Has to come before the later bytes are read, since the text may end inside the sequence.
    if (text.size() - i < length) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (!IsContinuation(byte(k))) return 0;
    }
    return length;
}

std::string EscapeForTerminal(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // Where char is signed, bytes from 0x80 up would otherwise compare as negative and pass
        // for control characters.
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F) {
            AppendControl(out, byte);
            ++i;
        } else if (byte == '\\') {
            out += "\\\\";
            ++i;
        } else if (byte < 0x80) {
            out += static_cast<char>(byte);
            ++i;
        } else if (const std::size_t length = Utf8SequenceLength(text, i);
                   length == 0 ||
                   (byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0)) {
            // Not UTF-8, or a C1 control character (U+0080 to U+009F): the
            // first byte now, the rest as what it turns out to be.
            AppendHex(out, byte);
            // Only the lead is consumed. The C1 character C2 9B comes out as \xc2\x9b, because 9B
            // cannot start a sequence and is escaped on the next pass.
            ++i;
        } else {
            out.append(text, i, length);
            i += length;
        }
    }
    return out;
}

}  // namespace lines
