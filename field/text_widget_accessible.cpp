/*
 * Answers the accessibility calls that need no knowledge of a particular editor by reducing them
 * to a few virtual ones. Setting the value, deleting and inserting end in replaceText, and adding
 * a selection ends in setSelection. Offsets are passed on as given; Range is there for a subclass
 * to bring them inside the text.
 */
#include "field/text_widget_accessible.h"

#include <algorithm>

namespace field {

TextWidgetAccessible::TextWidgetAccessible(QWidget* editor)
    : QAccessibleWidget(editor, QAccessible::EditableText) {}

std::pair<int, int> TextWidgetAccessible::Range(int start_offset, int end_offset) const {
    const int size = characterCount();
    // The start is clamped first, because std::clamp needs a lower bound no greater than the upper
    // one. With 10 units, (7, 3) gives {7, 7} and (4, -1) gives {4, 10}.
    const int start = std::clamp(start_offset, 0, size);
    const int end = end_offset < 0 ? size : std::clamp(end_offset, start, size);
    return {start, end};
}

void* TextWidgetAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The casts matter: each base has its own address within the object, and a void* cannot be
    // adjusted afterwards.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TextWidgetAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.selectableText = true;
    state.readOnly = IsReadOnly();
    state.editable = !IsReadOnly();
    return state;
}

QString TextWidgetAccessible::text(QAccessible::Text which) const {
    if (which == QAccessible::Value) return text(0, -1);
    return QAccessibleWidget::text(which);
}

void TextWidgetAccessible::setText(QAccessible::Text which, const QString& text) {
    if (which != QAccessible::Value) {
        QAccessibleWidget::setText(which, text);
        return;
    }
    replaceText(0, -1, text);
}

void TextWidgetAccessible::addSelection(int start_offset, int end_offset) {
    setSelection(0, start_offset, end_offset);
}

// The run is the same for every offset, so a reader going from run to run is done after one.
QString TextWidgetAccessible::attributes(int /*offset*/, int* start_offset, int* end_offset) const {
    *start_offset = 0;
    *end_offset = characterCount();
    return {};
}

void TextWidgetAccessible::deleteText(int start_offset, int end_offset) {
    replaceText(start_offset, end_offset, QString());
}

void TextWidgetAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

}  // namespace field
