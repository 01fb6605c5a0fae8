// The direction a field lays its text out in, as Qt's fields choose it:
// that of the first strongly directional character outside an isolate
// (a Hebrew or Arabic letter makes it right to left, a Latin one left to
// right), or none while the text has no such character. It is kept up to
// date from each edit rather than looked for in the whole text each time:
// a field may hold megabytes of digits, which have no direction.
#pragma once

#include <QString>

namespace field {

class TextDirection {
public:
    // Looks for the direction of `text` from its start.
    void Reset(QStringView text);
    // After an edit of `text` at `position`, where `removed` units gave
    // way to `inserted` units.
    void Update(QStringView text, int position, int removed, int inserted);

    // Whether the text has a direction, and whether it is right to left.
    bool decided() const { return decided_at_ >= 0; }
    bool right_to_left() const { return right_to_left_; }

private:
    // Looks from `from` on, with no isolate open there.
    void ScanFrom(QStringView text, int from);

    // Where the deciding character is, or -1, and its length in units.
    int decided_at_ = -1;
    int decided_size_ = 0;
    bool right_to_left_ = false;
    // An isolate's mark stands before that character (or anywhere in an
    // undecided text): an edit there is looked at from the text's start.
    bool isolate_before_ = false;
};

}  // namespace field
