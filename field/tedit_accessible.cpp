#include "field/tedit_accessible.h"

#include <algorithm>
#include <utility>

#include "field/tedit.h"
#include "field/text_boundaries.h"

namespace field {
namespace {

// How far from an offset characters, words and sentences are looked for. A
// screen reader asks for them at every caret move; analysing megabytes for
// each would make the field lag behind the keyboard.
constexpr int kBoundaryReach = 1024;

// A stretch of the field's text on its own, for Qt's boundary search,
// which analyses all of the text it is given.
class TextStretch : public QAccessibleTextInterface {
public:
    explicit TextStretch(QString text) : text_(std::move(text)) {}

    QString text(int start_offset, int end_offset) const override {
        return text_.mid(start_offset, end_offset - start_offset);
    }
    int characterCount() const override { return int(text_.size()); }

    // Nothing else of a text is asked for by the boundary search.
    void selection(int, int* start_offset, int* end_offset) const override {
        *start_offset = *end_offset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start_offset, int* end_offset) const override {
        *start_offset = *end_offset = offset;
        return {};
    }

private:
    QString text_;
};

using BoundarySearch = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType,
                                                             int*, int*) const;

// Whether Qt's search for `boundary_type` has to see the whole text: a
// line or paragraph ends only at a line break, wherever that is.
bool NeedsWholeText(QAccessible::TextBoundaryType boundary_type) {
    return boundary_type == QAccessible::LineBoundary ||
           boundary_type == QAccessible::ParagraphBoundary ||
           boundary_type == QAccessible::NoBoundary;
}

// Runs Qt's boundary search for `offset` on the stretch of `text` within
// reach of it, or on the whole text where the search needs it; offsets
// found come back in the whole text's terms.
QString SearchNearby(BoundarySearch search, const QString& text, int offset,
                     QAccessible::TextBoundaryType boundary_type, int* start_offset,
                     int* end_offset) {
    const int size = int(text.size());
    if (offset == -1) offset = size;
    if (offset < 0 || offset > size) {
        *start_offset = *end_offset = -1;
        return {};
    }
    const bool whole = NeedsWholeText(boundary_type);
    const int from =
        whole ? 0 : CursorPositionAtOrBefore(text, std::max(0, offset - kBoundaryReach));
    const int to = whole ? size
                         : std::max(offset, CursorPositionAtOrBefore(
                                                text, std::min(size, offset + kBoundaryReach)));
    const TextStretch stretch(text.mid(from, to - from));
    QString found = (stretch.*search)(offset - from, boundary_type, start_offset, end_offset);
    if (*start_offset >= 0) *start_offset += from;
    if (*end_offset >= 0) *end_offset += from;
    return found;
}

}  // namespace

TEditAccessible::TEditAccessible(TEdit* field) : TextWidgetAccessible(field) {}

TEdit* TEditAccessible::field() const { return static_cast<TEdit*>(widget()); }

void TEditAccessible::selection(int selection_index, int* start_offset, int* end_offset) const {
    const bool exists = selection_index == 0 && field()->hasSelectedText();
    *start_offset = exists ? field()->selectionStart() : 0;
    *end_offset = exists ? field()->selectionEnd() : 0;
}

int TEditAccessible::selectionCount() const { return field()->hasSelectedText() ? 1 : 0; }

void TEditAccessible::removeSelection(int selection_index) {
    if (selection_index == 0) field()->deselect();
}

// The caret goes to `end_offset`, as when the user selects from start to end.
void TEditAccessible::setSelection(int selection_index, int start_offset, int end_offset) {
    if (selection_index != 0) return;
    const int size = characterCount();
    const int anchor = std::clamp(start_offset, 0, size);
    const int caret = end_offset < 0 ? size : std::clamp(end_offset, 0, size);
    field()->setSelection(anchor, caret - anchor);
}

int TEditAccessible::cursorPosition() const { return field()->cursorPosition(); }

// A reader's position past the end means the end.
void TEditAccessible::setCursorPosition(int position) {
    field()->setCursorPosition(std::min(position, characterCount()));
}

QString TEditAccessible::text(int start_offset, int end_offset) const {
    const auto [start, end] = Range(start_offset, end_offset);
    return field()->text().mid(start, end - start);
}

int TEditAccessible::characterCount() const { return int(field()->text().size()); }

// In screen coordinates; a character scrolled out of view lies outside the
// field, as it would be drawn.
QRect TEditAccessible::characterRect(int offset) const {
    if (offset < 0 || offset >= characterCount()) return {};
    const QRect place = field()->characterRect(offset);
    return QRect(field()->mapToGlobal(place.topLeft()), place.size());
}

// The character under the point, not the caret place nearest to it: the
// right half of a character is still that character.
int TEditAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = field()->mapFromGlobal(point);
    if (!field()->rect().contains(local)) return -1;
    const int nearest = field()->positionAt(local);
    int offset = nearest;
    if (nearest > 0 && local.x() < field()->characterRect(nearest).left()) {
        offset = PreviousCursorPosition(field()->text(), nearest);
    }
    return offset < characterCount() ? offset : -1;
}

// The field scrolls only to show its caret: the caret goes to the end and
// then to the start, which brings as much of the stretch into view as fits.
void TEditAccessible::scrollToSubstring(int start_index, int end_index) {
    const auto [start, end] = Range(start_index, end_index);
    field()->setCursorPosition(end);
    field()->setCursorPosition(start);
}

QString TEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary_type,
                                          int* start_offset, int* end_offset) const {
    return SearchNearby(&QAccessibleTextInterface::textBeforeOffset, field()->text(),
                        offset == -2 ? cursorPosition() : offset, boundary_type, start_offset,
                        end_offset);
}

QString TEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary_type,
                                         int* start_offset, int* end_offset) const {
    return SearchNearby(&QAccessibleTextInterface::textAfterOffset, field()->text(),
                        offset == -2 ? cursorPosition() : offset, boundary_type, start_offset,
                        end_offset);
}

QString TEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary_type,
                                      int* start_offset, int* end_offset) const {
    return SearchNearby(&QAccessibleTextInterface::textAtOffset, field()->text(),
                        offset == -2 ? cursorPosition() : offset, boundary_type, start_offset,
                        end_offset);
}

// As the user would: select the range and type over it, one undo step.
void TEditAccessible::replaceText(int start_offset, int end_offset, const QString& text) {
    const auto [start, end] = Range(start_offset, end_offset);
    if (start == end && text.isEmpty()) return;
    field()->setSelection(start, end - start);
    field()->insert(text);
}

}  // namespace field
