/*
 * Edits the text through one routine: Insert and Remove work out a range and hand it to Replace,
 * which changes the text, places the cursor and records the step. Undo and Redo move steps between
 * two stacks and apply their changes in reverse or again. Positions in a step fit only the text as
 * it stood then, so steps must be replayed in strict last-in, first-out order, and SetText drops
 * both stacks.
 */
#include "app/field_text.h"

#include <algorithm>

QString FieldText::selectedText() const {
    return text_.mid(selectionStart(), selectionEnd() - selectionStart());
}

FieldText::Change FieldText::SetText(const QString& text) {
    Change change{0, text_, text};
    text_ = text;
    cursor_ = anchor_ = size();
    undo_.clear();
    redo_.clear();
    step_open_ = false;
    return change;
}

void FieldText::MoveCursor(int position, bool mark) {
    cursor_ = std::clamp(position, 0, size());
    if (!mark) anchor_ = cursor_;
    step_open_ = false;
}

void FieldText::Select(int anchor, int cursor) {
    anchor_ = std::clamp(anchor, 0, size());
    cursor_ = std::clamp(cursor, 0, size());
    step_open_ = false;
}

FieldText::Change FieldText::Insert(const QString& text, Kind kind) {
    return Replace(selectionStart(), selectionEnd(), text, kind);
}

FieldText::Change FieldText::Remove(int other_end, Kind kind) {
    if (hasSelection()) return Replace(selectionStart(), selectionEnd(), QString(), kind);
    other_end = std::clamp(other_end, 0, size());
    return Replace(std::min(cursor_, other_end), std::max(cursor_, other_end), QString(), kind);
}

bool FieldText::Continues(Kind kind, int start, int end, const QString& text) const {
    // Moving the cursor, undo and redo close the step, so an edit at a matching position still
    // starts a new one.
    if (!step_open_ || undo_.empty() || kind == Kind::Separate) return false;
    const Step& last = undo_.back();
    if (last.kind != kind) return false;
    const Change& done = last.change;
    if (kind == Kind::Typing) {
        // Typing over a selection fails start == end and opens a step; the characters typed after
        // it join that step.
        return start == end && !text.isEmpty() && start == done.position + done.inserted.size();
    }
    // Backspace removes just before the last removal, Delete just after.
    return text.isEmpty() && done.inserted.isEmpty() &&
           (end == done.position || start == done.position);
}

FieldText::Change FieldText::Replace(int start, int end, const QString& text, Kind kind) {
    Change change{start, text_.mid(start, end - start), text};
    // Backspace at the start of the text, for example, ends here and leaves the redo history and
    // the open step as they were.
    if (change.IsEmpty()) return change;
    const bool continues = Continues(kind, start, end, text);
    const int cursor_before = cursor_;
    const int anchor_before = anchor_;
    // Replacing the whole text (a paste into an empty or all-selected field)
    // shares the new text instead of copying it.
    if (start == 0 && end == size()) {
        text_ = text;
    } else {
        text_.replace(start, end - start, text);
    }
    cursor_ = anchor_ = start + int(text.size());
    redo_.clear();
    if (continues) {
        Step& last = undo_.back();
        if (kind == Kind::Typing) {
            // The step keeps its first cursor_before and anchor_before, so one undo returns to
            // where the whole run began.
            last.change.inserted += text;
        } else if (end == last.change.position) {
            // Backspace twice from position 3 in "abcd" removes "c" at 2, then "b" at 1: the step
            // becomes "bc" at 1.
            last.change.removed.prepend(change.removed);
            last.change.position = start;
        } else {
            last.change.removed += change.removed;
        }
        last.cursor_after = cursor_;
    } else {
        undo_.push_back({change, kind, cursor_before, anchor_before, cursor_});
    }
    step_open_ = kind != Kind::Separate;
    return change;
}

FieldText::Change FieldText::Undo() {
    if (undo_.empty()) return {};
    Step step = std::move(undo_.back());
    undo_.pop_back();
    const Change& done = step.change;
    text_.replace(done.position, done.inserted.size(), done.removed);
    cursor_ = step.cursor_before;
    anchor_ = step.anchor_before;
    step_open_ = false;
    // Built before the move below, because done refers into step.
    Change undone{done.position, done.inserted, done.removed};
    redo_.push_back(std::move(step));
    return undone;
}

FieldText::Change FieldText::Redo() {
    if (redo_.empty()) return {};
    Step step = std::move(redo_.back());
    redo_.pop_back();
    const Change& done = step.change;
    text_.replace(done.position, done.removed.size(), done.inserted);
    cursor_ = anchor_ = step.cursor_after;
    step_open_ = false;
    Change redone = done;
    undo_.push_back(std::move(step));
    return redone;
}
