// What screen readers see of the window's single-line field: an editable
// text with its caret and selection, whose edits go through the field as
// typing does, so that they can be undone and the field's signals fire.
//
// A field may hold many megabytes: no call copies the text, and none scans
// more than the stretch it answers about, except those that ask for the
// whole text or line.
#pragma once

#include "field/text_widget_accessible.h"

class TEdit;

namespace field {

class TEditAccessible : public TextWidgetAccessible {
public:
    explicit TEditAccessible(TEdit* field);

    void selection(int selection_index, int* start_offset, int* end_offset) const override;
    int selectionCount() const override;
    void removeSelection(int selection_index) override;
    void setSelection(int selection_index, int start_offset, int end_offset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    using TextWidgetAccessible::text;
    QString text(int start_offset, int end_offset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int start_index, int end_index) override;
    // Characters, words and sentences are looked for near `offset` only; an
    // offset of -2 means the caret's.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary_type,
                             int* start_offset, int* end_offset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary_type,
                            int* start_offset, int* end_offset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary_type, int* start_offset,
                         int* end_offset) const override;

    // As typing over the range would: one undo step.
    void replaceText(int start_offset, int end_offset, const QString& text) override;

private:
    TEdit* field() const;
};

}  // namespace field
