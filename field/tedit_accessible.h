// What screen readers see of the window's single-line field: an editable
// text with its caret and selection, whose edits go through the field as
// typing does, so that they can be undone and the field's signals fire.
//
// A field may hold many megabytes: no call copies the text, and none scans
// more than the stretch it answers about, except those that ask for the
// whole text or line.
#pragma once

#include <QAccessibleWidget>
#include <utility>

class TEdit;

namespace field {

class TEditAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit TEditAccessible(TEdit* field);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text which) const override;
    void setText(QAccessible::Text which, const QString& text) override;

    // Offsets count UTF-16 code units, 0 to characterCount(); an end of -1
    // means the end of the text.
    void selection(int selection_index, int* start_offset, int* end_offset) const override;
    int selectionCount() const override;
    void addSelection(int start_offset, int end_offset) override;
    void removeSelection(int selection_index) override;
    void setSelection(int selection_index, int start_offset, int end_offset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int start_offset, int end_offset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int start_index, int end_index) override;
    QString attributes(int offset, int* start_offset, int* end_offset) const override;
    // Characters, words and sentences are looked for near `offset` only; an
    // offset of -2 means the caret's.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary_type,
                             int* start_offset, int* end_offset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary_type,
                            int* start_offset, int* end_offset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary_type, int* start_offset,
                         int* end_offset) const override;

    void deleteText(int start_offset, int end_offset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int start_offset, int end_offset, const QString& text) override;

private:
    TEdit* field() const;
    // [start, end) inside the text, an end of -1 meaning its end.
    std::pair<int, int> Range(int start_offset, int end_offset) const;
};

}  // namespace field
