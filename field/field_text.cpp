/*
 * Edits a string around a cursor and keeps a list of records from which each edit can be reversed
 * or repeated. An edit first goes through Add, which drops undone records and reads the cursor and
 * selection as they still are, then through Splice, which changes the text and updates its
 * direction. The cursor moves last. Undo and Redo walk the same list from undo_end_ in opposite
 * directions, passing text between record and field, and merge their splices into one Change
 * through a Span. SetText bypasses all this and empties the list.
 */
#include "field/field_text.h"

#include <algorithm>
#include <utility>

namespace field {

// The text an undo or redo changed as one replacement covering all its
// records: [start, end) of the field now held `removed` before.
struct FieldText::Span {
    int records = 0;
    int start = 0;
    int end = 0;
    QString removed;
    QString inserted;  // the only record's, to hand on without copying
};

int FieldText::anchor() const {
    if (!has_selection()) return cursor_;
    // A cursor strictly inside the selection, as after undoing Clear, gets the start.
    return cursor_ == selection_start_ ? selection_end_ : selection_start_;
}

QString FieldText::selected_text() const {
    return has_selection() ? text_.mid(selection_start_, selection_end_ - selection_start_)
                           : QString();
}

FieldText::Change FieldText::SetText(const QString& text) {
    // Takes the old text before the next line overwrites it.
    Change change{0, text_, text};
    text_ = text;
    direction_.Reset(text_);
    cursor_ = size();
    Deselect();
    history_.clear();
    undo_end_ = 0;
    separate_ = false;
    return change;
}

void FieldText::MoveCursor(int position, bool mark) {
    position = std::clamp(position, 0, size());
    // Compared after clamping, so a move past the end from the end, say to 9 with the cursor at 5
    // of 5, leaves the undo step open.
    if (position != cursor_) separate_ = true;
    if (mark) {
        // A cursor inside the selection (after undoing clear()) starts a
        // new one.
        int fixed = cursor_;
        // With [2, 5) selected and the cursor at 5, moving to 7 keeps 2 and gives [2, 7); with the
        // cursor at 2 it keeps 5 and gives [5, 7).
        if (has_selection() && cursor_ == selection_start_) fixed = selection_end_;
        if (has_selection() && cursor_ == selection_end_) fixed = selection_start_;
        selection_start_ = std::min(fixed, position);
        selection_end_ = std::max(fixed, position);
    } else {
        Deselect();
    }
    cursor_ = position;
}

void FieldText::Select(int anchor, int cursor) {
    anchor = std::clamp(anchor, 0, size());
    cursor_ = std::clamp(cursor, 0, size());
    selection_start_ = std::min(anchor, cursor_);
    selection_end_ = std::max(anchor, cursor_);
    if (!has_selection()) Deselect();
}

void FieldText::SelectAll() {
    // Starting from 0 makes 0 the fixed end and leaves the cursor at the end. In a non-empty text
    // the move from 0 also ends the undo step, even if the cursor was at the end before.
    cursor_ = 0;
    Deselect();
    MoveCursor(size(), true);
}

FieldText::Change FieldText::Insert(QString text) {
    Change change = RemoveSelection();
    if (text.isEmpty()) return change;
    Change inserted = InsertAtCursor(std::move(text));
    if (change.IsEmpty()) return inserted;
    // The removal left the cursor at its start, where the insertion then went, so both share one
    // position and merge by taking over the inserted text.
    change.inserted = std::move(inserted.inserted);
    return change;
}

FieldText::Change FieldText::Paste(QString text) {
    Separate();
    Change change = Insert(std::move(text));
    Separate();
    return change;
}

FieldText::Change FieldText::Erase(int other_end) {
    if (has_selection()) return RemoveSelection();
    other_end = std::clamp(other_end, 0, size());
    if (other_end < cursor_) return EraseRange(other_end, cursor_, Backspacing);
    if (other_end > cursor_) return EraseRange(cursor_, other_end, Deleting);
    return {};
}

FieldText::Change FieldText::RemoveSelection() {
    if (!has_selection()) return {};
    Separate();
    const int start = selection_start_;
    const int length = selection_end_ - start;
    // Must precede Splice: the record, and any separator Add puts before it, hold the cursor and
    // selection from before the removal. The text follows once Splice returns it; back() is this
    // record because Add never joins selection removals.
    Add({SelectionRemoval, start, length, QString(), cursor_, selection_start_, selection_end_});
    QString removed = Splice(start, length, QString());
    history_.back().text = removed;
    cursor_ = start;
    Deselect();
    return {start, std::move(removed), QString()};
}

FieldText::Change FieldText::Clear() {
    if (text_.isEmpty()) return {};
    // The cursor stays put until RemoveSelection has recorded it, so that undo can restore it
    // along with the full selection.
    selection_start_ = 0;
    selection_end_ = size();
    Change change = RemoveSelection();
    Separate();
    return change;
}

FieldText::Change FieldText::InsertAtCursor(QString text) {
    const int position = cursor_;
    const int length = int(text.size());
    const bool whole = text_.isEmpty();
    Add({Insertion, position, length, QString(), 0, 0, 0});
    // Into an empty field the text is moved, not shared, and the Change then takes its copy from
    // text_. The length was read above because the move gives the string away.
    Splice(position, 0, whole ? std::move(text) : text);
    cursor_ = position + length;
    return {position, QString(), whole ? text_ : std::move(text)};
}

FieldText::Change FieldText::EraseRange(int start, int end, Type type) {
    const bool joined = Add({type, start, end - start, QString(), 0, 0, 0});
    QString removed = Splice(start, end - start, QString());
    Record& record = history_.back();
    if (!joined) {
        record.text = removed;
    } else if (type == Backspacing) {
        // Backspace removes leftwards: in "abcd" with the cursor at 3 it takes "c", then "b", and
        // the record must read "bc". Delete removes rightwards, so its text is appended.
        record.text.prepend(removed);
    } else {
        record.text.append(removed);
    }
    cursor_ = start;
    return {start, std::move(removed), QString()};
}

bool FieldText::Add(Record record) {
    // A new edit discards whatever could still be redone, since those positions refer to a text
    // that will no longer come about.
    history_.erase(history_.begin() + std::ptrdiff_t(undo_end_), history_.end());
    if (separate_ && !history_.empty() && history_.back().type != Separator) {
        const int moved = record.type == Insertion ? 1 : record.type == Backspacing ? -1 : 0;
        history_.push_back(
            {Separator, 0, 0, QString(), cursor_ + moved, selection_start_, selection_end_});
    }
    separate_ = false;
    // A run of one kind of edit, each right next to the one before, is one
    // record. (After a separator the types differ.)
    if (!history_.empty() && history_.back().type == record.type) {
        // An insertion of 3 at 4 is continued by one at 7; a Backspace record at 3 by one of
        // length 1 at 2, which moves its start to 2; a Delete record by another at the same
        // position.
        Record& last = history_.back();
        const bool joins =
            (record.type == Insertion && record.position == last.position + last.length) ||
            (record.type == Backspacing && record.position + record.length == last.position) ||
            (record.type == Deleting && record.position == last.position);
        if (joins) {
            if (record.type == Backspacing) last.position = record.position;
            last.length += record.length;
            undo_end_ = history_.size();
            return true;
        }
    }
    history_.push_back(std::move(record));
    undo_end_ = history_.size();
    return false;
}

QString FieldText::Splice(int position, int length, QString inserted, Span* span) {
    if (span) {
        if (span->records++ == 0) {
            span->start = position;
            span->end = position + length;
        } else {
            // The span is in coordinates of the text before this splice, so this runs before text_
            // changes. Characters between the old span and the new edit were untouched so far and
            // join `removed` on their side. Undoing "xy" typed over "abc" at 2 gives first [2, 2)
            // with "xy" removed, then [2, 5): one Change from "xy" to "abc".
            const int start = std::min(span->start, position);
            const int end = std::max(span->end, position + length);
            span->removed = text_.mid(start, span->start - start) + span->removed +
                            text_.mid(span->end, end - span->end);
            span->start = start;
            span->end = end;
        }
        span->end += int(inserted.size()) - length;
    }
    // Read before the exchange below moves the string away.
    const int inserted_size = int(inserted.size());
    QString removed;
    const bool whole = position == 0 && length == size();
    if (whole) {
        // The whole text changes hands without a copy.
        removed = std::exchange(text_, std::move(inserted));
        if (!text_.isEmpty()) MakeRoom();
    } else {
        removed = text_.mid(position, length);
        text_.replace(position, length, inserted);
    }
    direction_.Update(text_, position, length, inserted_size);
    // A single splice hands its strings on directly; later ones have already extended `removed`
    // above, and the caller cuts the inserted text out of the field.
    if (span && span->records == 1) {
        span->removed = removed;
        span->inserted = whole ? text_ : inserted;
    }
    return removed;
}

// A text that became the field's whole text may still be shared with
// whoever passed it in, a clipboard for one, and holds no room to grow: the
// next key would copy all of it, which takes as long as the paste itself
// for a text of megabytes. It gets its own copy with room for typing now,
// as part of the paste, or room alone (the memory grows in place).
void FieldText::MakeRoom() {
    // The fraction takes over above 262144 units, where a 64th exceeds 4096; a text of 1048576
    // gets room for 16384.
    const qsizetype room = std::max<qsizetype>(4096, text_.size() / 64);
    if (!text_.isDetached() || text_.capacity() - text_.size() < room) {
        text_.reserve(text_.size() + room);
    }
}

// Whether an undo that took back `undone` stops before `next`, the record
// below it.
bool FieldText::EndsUndo(Type undone, Type next) {
    // Relies on the order of Type: Separator is lowest and SelectionRemoval highest. Undoing
    // typing runs on into the selection removal below it, while a separator below ends the step
    // and stays for the next undo to skip.
    return next != undone && next < SelectionRemoval &&
           (undone < SelectionRemoval || next == Separator);
}

// Whether a redo that redid `redone` stops before `next`, the record above.
bool FieldText::EndsRedo(Type redone, Type next) {
    // A separator above does not stop the redo: it is replayed first, to restore its cursor and
    // selection, and then ends the step as `redone`.
    return next != redone && redone < SelectionRemoval && next != Separator &&
           (next < SelectionRemoval || redone == Separator);
}

FieldText::Change FieldText::Undo() {
    if (!can_undo()) return {};
    Deselect();
    Span span;
    while (undo_end_ > 0) {
        Record& record = history_[--undo_end_];
        switch (record.type) {
        case Separator:
            // Skips the EndsUndo test too, so the undo goes on to the edit below the separator.
            continue;
        case Insertion:
            // The text moves into the record as it leaves the field; the removals below do the
            // reverse and leave their record empty.
            record.text = Splice(record.position, record.length, QString(), &span);
            cursor_ = record.position;
            break;
        case Backspacing:
            Splice(record.position, 0, std::exchange(record.text, QString()), &span);
            // Backspace started behind the characters it removed, Delete in front of them, hence
            // the different cursor positions.
            cursor_ = record.position + record.length;
            break;
        case Deleting:
            Splice(record.position, 0, std::exchange(record.text, QString()), &span);
            cursor_ = record.position;
            break;
        case SelectionRemoval:
            Splice(record.position, 0, std::exchange(record.text, QString()), &span);
            cursor_ = record.cursor;
            selection_start_ = record.selection_start;
            selection_end_ = record.selection_end;
            break;
        }
        if (undo_end_ > 0 && EndsUndo(record.type, history_[undo_end_ - 1].type)) break;
    }
    if (span.records == 0) return {};
    return {span.start, std::move(span.removed),
            span.records == 1 ? std::move(span.inserted)
                              : text_.mid(span.start, span.end - span.start)};
}

FieldText::Change FieldText::Redo() {
    if (!can_redo()) return {};
    Deselect();
    Span span;
    while (undo_end_ < history_.size()) {
        Record& record = history_[undo_end_++];
        switch (record.type) {
        case Separator:
            // Typing at the end of a 5-character text recorded cursor 6, which is past the end
            // until that typing is redone; here it becomes 5.
            cursor_ = std::clamp(record.cursor, 0, size());
            selection_start_ = std::clamp(record.selection_start, 0, size());
            selection_end_ = std::clamp(record.selection_end, 0, size());
            break;
        case Insertion:
            Splice(record.position, 0, std::exchange(record.text, QString()), &span);
            cursor_ = record.position + record.length;
            break;
        case Backspacing:
        case Deleting:
        case SelectionRemoval:
            // Takes the removed text back into the record, where a later undo finds it.
            record.text = Splice(record.position, record.length, QString(), &span);
            cursor_ = record.position;
            break;
        }
        if (undo_end_ < history_.size() && EndsRedo(record.type, history_[undo_end_].type)) {
            break;
        }
    }
    if (span.records == 0) return {};
    return {span.start, std::move(span.removed),
            span.records == 1 ? std::move(span.inserted)
                              : text_.mid(span.start, span.end - span.start)};
}

}  // namespace field
