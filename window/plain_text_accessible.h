// What screen readers see of a plain-text editor (the log): its text, caret
// and selection, editable as the widget is, and no children. Qt's own
// interface also lists the editor's viewport and its two scroll-bar holders,
// hidden or not, so that a reader announces scroll bars the log never shows.
#pragma once

#include "field/text_widget_accessible.h"

class QPlainTextEdit;
class QTextCursor;

namespace window {

class PlainTextAccessible : public field::TextWidgetAccessible {
public:
    explicit PlainTextAccessible(QPlainTextEdit* editor);

    QAccessible::State state() const override;

    // The text is all there is: no viewport, no scroll bars.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }

    // Offsets count UTF-16 code units of the plain text, a line break as one.
    void selection(int selection_index, int* start_offset, int* end_offset) const override;
    int selectionCount() const override;
    void removeSelection(int selection_index) override;
    void setSelection(int selection_index, int start_offset, int end_offset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    using field::TextWidgetAccessible::text;
    QString text(int start_offset, int end_offset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int start_index, int end_index) override;

    void replaceText(int start_offset, int end_offset, const QString& text) override;

protected:
    bool IsReadOnly() const override;

private:
    QPlainTextEdit* editor() const;
    // A cursor on the editor's document at `offset`, kept inside the text.
    QTextCursor CursorAt(int offset) const;
};

}  // namespace window
