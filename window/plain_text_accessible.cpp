/*
 * Answers a screen reader's queries by reading the editor anew on each call, so no text, caret or
 * selection is stored here that could go stale. Caret and selection changes are prepared on a
 * QTextCursor and take effect when it is handed back to the editor, while replacing text edits the
 * document through such a cursor directly. The upper limit for offsets comes from characterCount.
 */
#include "window/plain_text_accessible.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace window {

PlainTextAccessible::PlainTextAccessible(QPlainTextEdit* editor)
    : field::TextWidgetAccessible(editor) {}

QPlainTextEdit* PlainTextAccessible::editor() const {
    return static_cast<QPlainTextEdit*>(widget());
}

QTextCursor PlainTextAccessible::CursorAt(int offset) const {
    QTextCursor cursor(editor()->document());
    // QTextCursor refuses a position outside the document and stays where it was, so the offset is
    // clamped first: in "abc", 10 becomes 3, the place after the last character, and -4 becomes 0.
    cursor.setPosition(std::clamp(offset, 0, characterCount()));
    return cursor;
}

QAccessible::State PlainTextAccessible::state() const {
    QAccessible::State state = field::TextWidgetAccessible::state();
    state.multiLine = true;
    return state;
}

bool PlainTextAccessible::IsReadOnly() const { return editor()->isReadOnly(); }

void PlainTextAccessible::selection(int selection_index, int* start_offset, int* end_offset) const {
    const QTextCursor cursor = editor()->textCursor();
    const bool exists = selection_index == 0 && cursor.hasSelection();
    *start_offset = exists ? cursor.selectionStart() : 0;
    *end_offset = exists ? cursor.selectionEnd() : 0;
}

int PlainTextAccessible::selectionCount() const {
    return editor()->textCursor().hasSelection() ? 1 : 0;
}

void PlainTextAccessible::removeSelection(int selection_index) {
    if (selection_index != 0) return;
    // textCursor() returns a copy, so clearing its selection shows only once it is set back; the
    // caret keeps its position.
    QTextCursor cursor = editor()->textCursor();
    cursor.clearSelection();
    editor()->setTextCursor(cursor);
}

void PlainTextAccessible::setSelection(int selection_index, int start_offset, int end_offset) {
    if (selection_index != 0) return;
    QTextCursor cursor = CursorAt(start_offset);
    // A negative end means the end of the text: 2 and -1 in "hello" select "llo", with the anchor
    // at 2 and the caret at 5.
    const int end = end_offset < 0 ? characterCount() : end_offset;
    cursor.setPosition(CursorAt(end).position(), QTextCursor::KeepAnchor);
    editor()->setTextCursor(cursor);
}

int PlainTextAccessible::cursorPosition() const { return editor()->textCursor().position(); }

void PlainTextAccessible::setCursorPosition(int position) {
    editor()->setTextCursor(CursorAt(position));
}

QString PlainTextAccessible::text(int start_offset, int end_offset) const {
    const auto [start, end] = Range(start_offset, end_offset);
    return editor()->toPlainText().mid(start, end - start);
}

int PlainTextAccessible::characterCount() const {
    // The document counts one more: the paragraph end after the last block.
    return editor()->document()->characterCount() - 1;
}

QRect PlainTextAccessible::characterRect(int offset) const {
    // The end of the text is a valid caret position but has no character to measure.
    if (offset < 0 || offset >= characterCount()) return {};
    const QTextCursor cursor = CursorAt(offset);
    QRect rect = editor()->cursorRect(cursor);
    const QChar character = editor()->document()->characterAt(offset);
    // cursorRect gives the caret's rectangle, so its width is replaced by the character's advance.
    rect.setWidth(QFontMetrics(editor()->font()).horizontalAdvance(character));
    rect.moveTopLeft(editor()->viewport()->mapToGlobal(rect.topLeft()));
    return rect;
}

int PlainTextAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = editor()->viewport()->mapFromGlobal(point);
    // cursorForPosition would give the nearest position even for a point outside the viewport.
    if (!editor()->viewport()->rect().contains(local)) return -1;
    return editor()->cursorForPosition(local).position();
}

// The log scrolls only to keep its caret in view; moving the view on a
// reader's behalf would move the caret under the user's hands.
void PlainTextAccessible::scrollToSubstring(int /*start_index*/, int /*end_index*/) {}

void PlainTextAccessible::replaceText(int start_offset, int end_offset, const QString& text) {
    // Read-only stops the user's typing, not edits through a cursor, so it must be checked here.
    if (editor()->isReadOnly()) return;
    const auto [start, end] = Range(start_offset, end_offset);
    QTextCursor cursor = CursorAt(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

}  // namespace window
