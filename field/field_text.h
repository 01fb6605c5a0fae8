// The text of a single-line field with its cursor, selection and undo
// history: what the field edits, apart from how it shows it.
//
// The history groups edits into undo steps as Qt's QLineEdit does, so that
// Ctrl+Z takes back the same steps as in the other fields of the desktop:
// see FieldText::Record for the rule. A record holds a run of characters,
// not one record per character, and only the text that is not in the field
// at the time: what an edit removed while it can be undone, what it
// inserted once it is undone. So a pasted text is held once, by the field
// alone, and the next key edits it in place.
#pragma once

#include <QString>
#include <vector>

#include "field/text_direction.h"

namespace field {

class FieldText {
public:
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
    bool has_selection() const { return selection_end_ > selection_start_; }
    // The selection's ends; without a selection, both are the cursor. The
    // cursor is at one end of a selection, except after undoing clear(),
    // which selects the whole text and leaves the cursor where it was.
    int selection_start_or_cursor() const { return has_selection() ? selection_start_ : cursor_; }
    int selection_end_or_cursor() const { return has_selection() ? selection_end_ : cursor_; }
    // The selection's far end from the cursor; the cursor without one.
    int anchor() const;
    QString selected_text() const;
    // The text's own direction, found as Qt's fields find it.
    const TextDirection& direction() const { return direction_; }

    // A new text with an empty history, the cursor at its end.
    Change SetText(const QString& text);

    // Moves the cursor; with `mark` the selection's other end stays. A
    // move to another position ends the current undo step. Like every
    // change of the model, it tells no one: the widget announces.
    void MoveCursor(int position, bool mark);
    // Selects from `anchor` to `cursor` (nothing when equal), clamped to
    // the text; the undo step goes on.
    void Select(int anchor, int cursor);
    void SelectAll();
    void Deselect() { selection_start_ = selection_end_ = 0; }

    // Replaces the selection by `text`, or inserts it at the cursor, as
    // typing does.
    Change Insert(QString text);
    // Insert as a step of its own.
    Change Paste(QString text);
    // Removes the selection, or else the text between the cursor and
    // `other_end`: Backspace before the cursor, Delete after it.
    Change Erase(int other_end);
    Change RemoveSelection();
    // Removes the whole text as one step, which undo brings back selected.
    Change Clear();
    // Makes the next edit start a new undo step.
    void Separate() { separate_ = true; }

    bool can_undo() const { return undo_end_ > 0; }
    bool can_redo() const { return undo_end_ < history_.size(); }
    Change Undo();
    Change Redo();

private:
    // The undo history is a list of records, each an edit or a separator;
    // undo walks back over records of one step, redo forward. The rule of
    // what makes a step is QLineEdit's, so that both kinds of field agree:
    //
    // - A separator stands between steps. It goes in before the next edit
    //   after a cursor move that changes the position (a move to where the
    //   cursor already is, setSelection() and deselecting do not count), at
    //   the start of every removal of a selection, and before and after a
    //   paste and a clear().
    // - Without a separator, an edit of the same kind as the one before joins
    //   its step: typing and inserting (insert(), drops, input-method
    //   commits), Backspace, Delete. Another of these kinds starts a step.
    // - A removal of a selection joins the edits of one kind that follow it:
    //   typing over a selection, or cutting and then typing, is one step,
    //   whose undo brings the selection back.
    // - Undo and redo add no separator: typing right after an undo joins the
    //   step it left in place.
    //
    // Redo ends at a separator and restores the cursor and selection it
    // recorded: those from before the next step, the cursor as QLineEdit
    // records it one character into that step when it begins with typing
    // or Backspace (and kept inside the text, where QLineEdit's may end
    // past it).
    enum Type : unsigned char { Separator, Insertion, Backspacing, Deleting, SelectionRemoval };
    struct Record {
        Type type;
        int position = 0;  // of the edit's text
        int length = 0;    // of the edit's text
        // The edit's text while it is out of the field: a removal's while it
        // can be undone, an insertion's once it is undone.
        QString text;
        // A separator's: before the next step; a selection removal's: before it.
        int cursor = 0;
        int selection_start = 0;
        int selection_end = 0;
    };
    // The text an undo or a redo changed, in one Change.
    struct Span;

    static bool EndsUndo(Type undone, Type next);
    static bool EndsRedo(Type redone, Type next);
    // Adds an edit to the history, with a separator first if one is due;
    // true when it joined the record before it.
    bool Add(Record record);
    // Replaces `length` units at `position` by `inserted`; returns what it
    // removed.
    QString Splice(int position, int length, QString inserted, Span* span = nullptr);
    void MakeRoom();
    Change InsertAtCursor(QString text);
    Change EraseRange(int start, int end, Type type);

    QString text_;
    TextDirection direction_;
    int cursor_ = 0;
    int selection_start_ = 0;
    int selection_end_ = 0;
    std::vector<Record> history_;
    // The records before it can be undone, those from it on redone.
    size_t undo_end_ = 0;
    bool separate_ = false;
};

}  // namespace field
