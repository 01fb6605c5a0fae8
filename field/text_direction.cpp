#include "field/text_direction.h"

namespace field {

namespace {

struct Scan {
    int decided_at = -1;
    int decided_size = 0;
    bool right_to_left = false;
    bool isolate_seen = false;
};

// The first letter of a strong direction outside any isolate in
// [from, to), with no isolate open at `from`.
Scan ScanRange(QStringView text, int from, int to) {
    Scan scan;
    int isolates = 0;
    for (int at = from; at < to; ++at) {
        // A surrogate without its other half counts as a replacement
        // character, which has no direction.
        char32_t c =
            text[at].isSurrogate() ? char32_t(QChar::ReplacementCharacter) : text[at].unicode();
        const int first = at;
        if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[at], text[at + 1]);
            ++at;
        }
        const QChar::Direction direction = QChar::direction(c);
        switch (direction) {
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
            scan.isolate_seen = true;
            ++isolates;
            break;
        case QChar::DirPDI:
            scan.isolate_seen = true;
            if (isolates > 0) --isolates;
            break;
        case QChar::DirL:
        case QChar::DirR:
        case QChar::DirAL:
            if (isolates > 0) break;
            scan.decided_at = first;
            scan.decided_size = at + 1 - first;
            scan.right_to_left = direction != QChar::DirL;
            return scan;
        default:
            break;
        }
    }
    return scan;
}

}  // namespace

void TextDirection::Reset(QStringView text) {
    isolate_before_ = false;
    ScanFrom(text, 0);
}

void TextDirection::ScanFrom(QStringView text, int from) {
    const Scan scan = ScanRange(text, from, int(text.size()));
    decided_at_ = scan.decided_at;
    decided_size_ = scan.decided_size;
    right_to_left_ = scan.right_to_left;
    isolate_before_ = isolate_before_ || scan.isolate_seen;
}

void TextDirection::Update(QStringView text, int position, int removed, int inserted) {
    // The text up to the deciding character is as it was.
    if (decided_at_ >= 0 && position >= decided_at_ + decided_size_) return;
    // An open isolate may reach the edit, or the edit joined the halves of a
    // surrogate pair at its ends: only a look from the start tells.
    const auto splits_pair = [&](int at) { return at < text.size() && text[at].isLowSurrogate(); };
    if (isolate_before_ || splits_pair(position) || splits_pair(position + inserted)) {
        return Reset(text);
    }
    // Up to `position` the text has neither a letter of a strong direction
    // nor an isolate's mark.
    const Scan scan = ScanRange(text, position, position + inserted);
    if (scan.isolate_seen) return Reset(text);
    if (scan.decided_at >= 0) {
        decided_at_ = scan.decided_at;
        decided_size_ = scan.decided_size;
        right_to_left_ = scan.right_to_left;
        return;
    }
    if (decided_at_ < 0) return;  // the rest had no letter before either
    if (decided_at_ >= position + removed) {
        decided_at_ += inserted - removed;
    } else {
        ScanFrom(text, position + inserted);  // the deciding letter went
    }
}

}  // namespace field
