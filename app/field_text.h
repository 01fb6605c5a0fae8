// The text of a single-line field with its cursor, selection and undo
// history: what the field edits, apart from how it shows it.
//
// Undo takes back one step at a time. Characters typed one after another
// form one step, as do characters deleted one after another with Backspace
// or Delete; moving the cursor, a paste or any other edit starts a new step.
// Each step keeps only the text it removed and inserted, so a pasted
// megabyte costs its own size once.
#pragma once

#include <QString>
#include <algorithm>
#include <vector>

class FieldText {
public:
    // How an edit joins the undo history.
    enum class Kind {
        Typing,    // joins typing right before it
        Erasing,   // joins Backspace or Delete right next to it
        Separate,  // a step of its own
    };

    // What an edit changed: at `position`, `removed` gave way to `inserted`.
    struct Change {
        int position = 0;
        QString removed;
        QString inserted;
        bool IsEmpty() const { return removed.isEmpty() && inserted.isEmpty(); }
    };

    const QString& text() const { return text_; }
    int size() const { return int(text_.size()); }
    int cursor() const { return cursor_; }
    // The other end of the selection; equal to the cursor without one.
    int anchor() const { return anchor_; }
    bool hasSelection() const { return anchor_ != cursor_; }
    int selectionStart() const { return std::min(anchor_, cursor_); }
    int selectionEnd() const { return std::max(anchor_, cursor_); }
    QString selectedText() const;

    // A new text with an empty history, the cursor at its end.
    Change SetText(const QString& text);
    // Moves the cursor; with `mark` the anchor stays, which selects. Ends
    // the current undo step.
    void MoveCursor(int position, bool mark);
    void Select(int anchor, int cursor);

    // Replaces the selection by `text`, or inserts it at the cursor.
    Change Insert(const QString& text, Kind kind);
    // Removes the selection, or the text between the cursor and `other_end`.
    Change Remove(int other_end, Kind kind);

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    Change Undo();
    Change Redo();

private:
    struct Step {
        Change change;
        Kind kind;
        int cursor_before;
        int anchor_before;
        int cursor_after;
    };

    Change Replace(int start, int end, const QString& text, Kind kind);
    // Whether an edit of `kind` at [start, end) continues the last step.
    bool Continues(Kind kind, int start, int end, const QString& text) const;

    QString text_;
    int cursor_ = 0;
    int anchor_ = 0;
    std::vector<Step> undo_;
    std::vector<Step> redo_;
    bool step_open_ = false;
};
