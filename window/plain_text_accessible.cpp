#include "window/plain_text_accessible.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace window {

PlainTextAccessible::PlainTextAccessible(QPlainTextEdit* editor)
    : QAccessibleWidget(editor, QAccessible::EditableText) {}

QPlainTextEdit* PlainTextAccessible::editor() const {
    return static_cast<QPlainTextEdit*>(widget());
}

QTextCursor PlainTextAccessible::CursorAt(int offset) const {
    QTextCursor cursor(editor()->document());
    cursor.setPosition(std::clamp(offset, 0, characterCount()));
    return cursor;
}

void* PlainTextAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State PlainTextAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.multiLine = true;
    state.selectableText = true;
    state.readOnly = editor()->isReadOnly();
    state.editable = !editor()->isReadOnly();
    return state;
}

QString PlainTextAccessible::text(QAccessible::Text which) const {
    if (which == QAccessible::Value) return editor()->toPlainText();
    return QAccessibleWidget::text(which);
}

void PlainTextAccessible::setText(QAccessible::Text which, const QString& text) {
    if (which != QAccessible::Value) {
        QAccessibleWidget::setText(which, text);
        return;
    }
    if (!editor()->isReadOnly()) editor()->setPlainText(text);
}

void PlainTextAccessible::selection(int selection_index, int* start_offset, int* end_offset) const {
    const QTextCursor cursor = editor()->textCursor();
    const bool exists = selection_index == 0 && cursor.hasSelection();
    *start_offset = exists ? cursor.selectionStart() : 0;
    *end_offset = exists ? cursor.selectionEnd() : 0;
}

int PlainTextAccessible::selectionCount() const {
    return editor()->textCursor().hasSelection() ? 1 : 0;
}

// The editor has one selection; adding one replaces it.
void PlainTextAccessible::addSelection(int start_offset, int end_offset) {
    setSelection(0, start_offset, end_offset);
}

void PlainTextAccessible::removeSelection(int selection_index) {
    if (selection_index != 0) return;
    QTextCursor cursor = editor()->textCursor();
    cursor.clearSelection();
    editor()->setTextCursor(cursor);
}

void PlainTextAccessible::setSelection(int selection_index, int start_offset, int end_offset) {
    if (selection_index != 0) return;
    QTextCursor cursor = CursorAt(start_offset);
    cursor.setPosition(CursorAt(end_offset).position(), QTextCursor::KeepAnchor);
    editor()->setTextCursor(cursor);
}

int PlainTextAccessible::cursorPosition() const { return editor()->textCursor().position(); }

void PlainTextAccessible::setCursorPosition(int position) {
    editor()->setTextCursor(CursorAt(position));
}

QString PlainTextAccessible::text(int start_offset, int end_offset) const {
    const QString all = editor()->toPlainText();
    const qsizetype start = std::clamp<qsizetype>(start_offset, 0, all.size());
    // An end of -1 means the end of the text.
    const qsizetype end =
        end_offset < 0 ? all.size() : std::clamp<qsizetype>(end_offset, start, all.size());
    return all.mid(start, end - start);
}

int PlainTextAccessible::characterCount() const {
    // The document counts one more: the paragraph end after the last block.
    return editor()->document()->characterCount() - 1;
}

QRect PlainTextAccessible::characterRect(int offset) const {
    if (offset < 0 || offset >= characterCount()) return {};
    const QTextCursor cursor = CursorAt(offset);
    QRect rect = editor()->cursorRect(cursor);
    const QChar character = editor()->document()->characterAt(offset);
    rect.setWidth(QFontMetrics(editor()->font()).horizontalAdvance(character));
    rect.moveTopLeft(editor()->viewport()->mapToGlobal(rect.topLeft()));
    return rect;
}

int PlainTextAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = editor()->viewport()->mapFromGlobal(point);
    if (!editor()->viewport()->rect().contains(local)) return -1;
    return editor()->cursorForPosition(local).position();
}

// The log scrolls only to keep its caret in view; moving the view on a
// reader's behalf would move the caret under the user's hands.
void PlainTextAccessible::scrollToSubstring(int /*start_index*/, int /*end_index*/) {}

// Plain text: one run without attributes over the whole text.
QString PlainTextAccessible::attributes(int /*offset*/, int* start_offset, int* end_offset) const {
    *start_offset = 0;
    *end_offset = characterCount();
    return {};
}

void PlainTextAccessible::deleteText(int start_offset, int end_offset) {
    replaceText(start_offset, end_offset, QString());
}

void PlainTextAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void PlainTextAccessible::replaceText(int start_offset, int end_offset, const QString& text) {
    if (editor()->isReadOnly()) return;
    QTextCursor cursor = CursorAt(start_offset);
    cursor.setPosition(CursorAt(end_offset).position(), QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

}  // namespace window
