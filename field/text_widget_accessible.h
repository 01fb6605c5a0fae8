// What screen readers see of a text editor widget, the parts every editor
// answers alike: the text and editable-text interfaces next to the widget's
// own, its text as its value, selectable text, plain-text attributes, one
// selection, and deleting and inserting as replacing. An editor's own class
// says how its text, caret and selection are reached, and how a range is
// replaced.
//
// Offsets count UTF-16 code units, 0 to characterCount(); an end of -1
// means the end of the text.
#pragma once

#include <QAccessibleWidget>
#include <utility>

namespace field {

class TextWidgetAccessible : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit TextWidgetAccessible(QWidget* editor);

    void* interface_cast(QAccessible::InterfaceType type) override;
    // Selectable text, editable unless IsReadOnly().
    QAccessible::State state() const override;
    // The value is the whole text; a reader setting it replaces all of it
    // as replaceText() does.
    using QAccessibleTextInterface::text;
    QString text(QAccessible::Text which) const override;
    void setText(QAccessible::Text which, const QString& text) override;

    // The editor has one selection; adding one replaces it.
    void addSelection(int start_offset, int end_offset) override;
    // Plain text: one run without attributes over the whole text.
    QString attributes(int offset, int* start_offset, int* end_offset) const override;

    void deleteText(int start_offset, int end_offset) override;
    void insertText(int offset, const QString& text) override;

protected:
    virtual bool IsReadOnly() const { return false; }
    // [start, end) inside the text, an end of -1 meaning its end.
    std::pair<int, int> Range(int start_offset, int end_offset) const;
};

}  // namespace field
