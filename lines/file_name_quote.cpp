#include "lines/file_name_quote.h"

#include <cstddef>

#include "lines/terminal_escape.h"

namespace lines {
namespace {

// How one character of a name affects its quoting.
enum class Kind {
    kPlain,        // never needs quotes
    kQuotable,     // needs quotes, and is shown as it is inside double quotes
    kSpecial,      // needs quotes, single ones
    kSingleQuote,  // needs quotes; inside double quotes if nothing else prevents it
    kEscaped,      // shown as $'\...'
};

bool IsAsciiAlphanumeric(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

Kind KindOfAscii(unsigned char c, std::size_t position, std::size_t name_size) {
    if (c < 0x20 || c == 0x7F) return Kind::kEscaped;
    if (IsAsciiAlphanumeric(c)) return Kind::kPlain;
    switch (c) {
    case '%':
    case '+':
    case ',':
    case '-':
    case '.':
    case '/':
    case '@':
    case ']':
    case '_':
        return Kind::kPlain;
    case ':':  // quoted where a name is followed by ": reason"
    case ' ':
        return Kind::kQuotable;
    case '\'':
        return Kind::kSingleQuote;
    case '#':
    case '~':
        return position == 0 ? Kind::kQuotable : Kind::kPlain;
    case '{':
    case '}':
        return name_size == 1 ? Kind::kQuotable : Kind::kPlain;
    default:  // ! " $ & ( ) * ; < = > ? [ \ ^ ` |
        return Kind::kSpecial;
    }
}

// The length of the character at name[i], and whether it is shown escaped:
// control characters, C1 controls (U+0080 to U+009F) and bytes that are not
// UTF-8 are, a byte at a time.
std::size_t CharacterAt(std::string_view name, std::size_t i, bool& escaped) {
    const auto byte = static_cast<unsigned char>(name[i]);
    if (byte < 0x80) {
        escaped = byte < 0x20 || byte == 0x7F;
        return 1;
    }
    const std::size_t length = Utf8SequenceLength(name, i);
    escaped = length == 0 || (byte == 0xC2 && static_cast<unsigned char>(name[i + 1]) < 0xA0);
    return escaped ? 1 : length;
}

void AppendEscape(std::string& out, unsigned char byte) {
    static constexpr char kLetters[] = "abtnvfr";  // for 0x07 to 0x0D
    out += '\\';
    if (byte >= 0x07 && byte <= 0x0D) {
        out += kLetters[byte - 0x07];
    } else {
        out += static_cast<char>('0' + (byte >> 6));
        out += static_cast<char>('0' + ((byte >> 3) & 7));
        out += static_cast<char>('0' + (byte & 7));
    }
}

std::string InSingleQuotes(std::string_view name) {
    std::string out = "'";
    bool in_escape = false;  // inside $'...'
    std::size_t i = 0;
    while (i < name.size()) {
        bool escaped;
        const std::size_t length = CharacterAt(name, i, escaped);
        const char c = name[i];
        if (escaped) {
            if (!in_escape) out += "'$'";
            in_escape = true;
            AppendEscape(out, static_cast<unsigned char>(c));
        } else if (c == '\'') {
            out += "'\\''";  // closes the quotes of either kind
            in_escape = false;
        } else {
            if (in_escape) out += "''";
            in_escape = false;
            out.append(name, i, length);
        }
        i += length;
    }
    return out + "'";
}

}  // namespace

std::string QuoteFileName(std::string_view name) {
    if (name.empty()) return "''";
    bool needs_quotes = false, single_quote = false, double_quotes_serve = true;
    std::size_t i = 0;
    while (i < name.size()) {
        bool escaped;
        const std::size_t length = CharacterAt(name, i, escaped);
        if (escaped) {
            needs_quotes = true;
            double_quotes_serve = false;
        } else if (length == 1) {
            switch (KindOfAscii(static_cast<unsigned char>(name[i]), i, name.size())) {
            case Kind::kPlain:
                break;
            case Kind::kQuotable:
                needs_quotes = true;
                break;
            case Kind::kSingleQuote:
                needs_quotes = single_quote = true;
                break;
            case Kind::kSpecial:
            case Kind::kEscaped:
                needs_quotes = true;
                double_quotes_serve = false;
                break;
            }
        }
        i += length;
    }
    if (!needs_quotes) return std::string(name);
    if (single_quote && double_quotes_serve) return "\"" + std::string(name) + "\"";
    return InSingleQuotes(name);
}

}  // namespace lines
