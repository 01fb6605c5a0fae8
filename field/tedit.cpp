/*
 * Implements a one-line text field in which text_ holds the text, cursor, selection and undo
 * history, while view_ lays the line out and draws it. Keys, mouse, drops, menu entries, input
 * methods and public calls that change something go through Edit, which runs one change on text_
 * and passes the result to Announce. Announce tells accessibility clients and signal listeners,
 * then has UpdateView lay the line out again. A change made to text_ outside Edit is therefore
 * neither reported nor shown by itself; the constructor does this and calls UpdateView on its own.
 * Painting and geometry only read the state left by the last UpdateView.
 */
#include "field/tedit.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QIcon>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <algorithm>

#include "field/text_boundaries.h"

namespace {

// The space between the field's contents rectangle and its text, as in
// Qt's own fields, so that both kinds look alike.
constexpr int kHorizontalMargin = 2;
// Counts only in the two size hints; LineRect centres the line vertically and does not use it.
constexpr int kVerticalMargin = 1;

// What an input method is told of the text around the cursor: enough for
// its context, without sending megabytes at every query.
constexpr int kSurroundingReach = 512;

// Tells typed text from commands by the event's first character alone. Both the shortcut override
// in event() and the last branch of ProcessKey ask it, so a key claimed here as text is also
// inserted there.
bool IsTextInput(const QKeyEvent* event) {
    const QString text = event->text();
    // Keys such as the arrows carry no text, and at(0) below needs at least one character.
    if (text.isEmpty()) return false;
    const QChar c = text.at(0);
    // Zero-width joiners, direction marks and the like come as text even
    // with Ctrl held on some keyboards.
    if (c.category() == QChar::Other_Format) return true;
    // Ctrl and Ctrl+Shift are commands; AltGr (Ctrl+Alt) still types.
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // The comparison is with the exact set of modifiers, not a test of the Ctrl bit: Ctrl+Alt
    // differs from both values and goes on to the check for printable text.
    if (modifiers == Qt::ControlModifier ||
        modifiers == (Qt::ShiftModifier | Qt::ControlModifier)) {
        return false;
    }
    // isPrint() is false for private-use characters and for a lone surrogate, so both need their
    // own test. A character outside the basic plane, such as an emoji, arrives as two units and
    // counts only as a complete high and low pair.
    return c.isPrint() || c.category() == QChar::Other_PrivateUse ||
           (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

// The key sequences the field acts on itself; window shortcuts must not
// take them while it has the focus.
bool IsEditingKey(const QKeyEvent* event) {
    // Has to cover every sequence that ProcessKey matches. One that is handled there but absent
    // here would go to a window shortcut with the same keys, and the field would never see the key
    // press.
    static const QKeySequence::StandardKey kKeys[] = {
        QKeySequence::Undo,
        QKeySequence::Redo,
        QKeySequence::SelectAll,
        QKeySequence::Copy,
        QKeySequence::Paste,
        QKeySequence::Cut,
        QKeySequence::Delete,
        QKeySequence::DeleteEndOfLine,
        QKeySequence::DeleteCompleteLine,
        QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteStartOfWord,
        QKeySequence::MoveToStartOfLine,
        QKeySequence::MoveToEndOfLine,
        QKeySequence::MoveToStartOfBlock,
        QKeySequence::MoveToEndOfBlock,
        QKeySequence::MoveToNextChar,
        QKeySequence::MoveToPreviousChar,
        QKeySequence::MoveToNextWord,
        QKeySequence::MoveToPreviousWord,
        QKeySequence::SelectStartOfLine,
        QKeySequence::SelectEndOfLine,
        QKeySequence::SelectStartOfBlock,
        QKeySequence::SelectEndOfBlock,
        QKeySequence::SelectNextChar,
        QKeySequence::SelectPreviousChar,
        QKeySequence::SelectNextWord,
        QKeySequence::SelectPreviousWord,
    };
    for (const QKeySequence::StandardKey key : kKeys) {
        if (event->matches(key)) return true;
    }
    // Backspace with any modifiers erases (see ProcessKey).
    return event->key() == Qt::Key_Backspace;
}

// The menu's entries are QLineEdit's own words, looked up under its
// translation context: wherever Qt's translations are loaded, they read as
// in every other field's menu, with no translations of the program's own.
QString MenuText(const char* text, QKeySequence::StandardKey key) {
    // The lookup happens each time a menu is built, so a translator installed later shows in the
    // next menu.
    QString shown = QCoreApplication::translate("QLineEdit", text);
    // UnknownKey marks an entry that has no shortcut to show.
    if (key != QKeySequence::UnknownKey &&
        QGuiApplication::styleHints()->showShortcutsInContextMenus()) {
        // QMenu shows what follows a tab in its shortcut column. This is only text: no shortcut is
        // set on the action, and the keys themselves are handled by ProcessKey.
        shown += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
    }
    return shown;
}

}  // namespace

// Fills text_ directly instead of through Edit, so the initial text emits no signals. UpdateView
// comes last because it needs both the font and the text in place.
TEdit::TEdit(const QString& text, QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    // The LineEdit control type lets the style space this widget in layouts as it does Qt's own
    // line edits. The height is fixed at the size hint; only the width grows.
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    setBackgroundRole(QPalette::Base);
    setCursor(Qt::IBeamCursor);
    setAcceptDrops(true);
    view_.SetFont(font());
    text_.SetText(text);
    UpdateView();
}

TEdit::~TEdit() = default;

// ---------------------------------------------------------------- changes

template <typename Change>
void TEdit::Edit(Change change) {
    // Saved before change() runs, since text_ keeps no record of its earlier cursor and selection
    // for Announce to compare with.
    const int old_cursor = text_.cursor();
    const int old_selection_start = text_.selection_start_or_cursor();
    const int old_selection_end = text_.selection_end_or_cursor();
    Announce(change(), old_cursor, old_selection_start, old_selection_end);
}

// Reports in a fixed order: text, then cursor, then selection, each to accessibility clients first
// and by signal second. The closing UpdateView runs even when nothing was reported, which is how a
// changed preedit reaches the screen although it is not part of the text.
void TEdit::Announce(const field::FieldText::Change& change, int old_cursor,
                     int old_selection_start, int old_selection_end) {
    if (!change.IsEmpty()) {
        // Building these events copies strings, so it is left out when no accessibility client is
        // listening. The kind of event follows from which side is empty: nothing inserted is a
        // removal, nothing removed is an insertion, and otherwise it is a replacement.
        if (QAccessible::isActive()) {
            if (change.inserted.isEmpty()) {
                QAccessibleTextRemoveEvent removed(this, change.position, change.removed);
                removed.setCursorPosition(text_.cursor());
                QAccessible::updateAccessibility(&removed);
            } else if (change.removed.isEmpty()) {
                QAccessibleTextInsertEvent inserted(this, change.position, change.inserted);
                inserted.setCursorPosition(text_.cursor());
                QAccessible::updateAccessibility(&inserted);
            } else {
                QAccessibleTextUpdateEvent replaced(this, change.position, change.removed,
                                                    change.inserted);
                replaced.setCursorPosition(text_.cursor());
                QAccessible::updateAccessibility(&replaced);
            }
        }
        // Outside the accessibility check, because the view needs the changed span in every case,
        // and before the signal, so that it has been told by the time a listener runs.
        view_.TextChanged(change.position, int(change.removed.size()), int(change.inserted.size()));
        emit textChanged(text_.text());
    }
    // Read after textChanged was emitted, so it includes whatever a connected slot did to the
    // cursor.
    const int cursor = text_.cursor();
    if (cursor != old_cursor) {
        if (QAccessible::isActive()) {
            QAccessibleTextCursorEvent moved(this, cursor);
            QAccessible::updateAccessibility(&moved);
        }
        emit cursorPositionChanged(old_cursor, cursor);
    }
    // Without a selection both ends equal the cursor, so equal ends mean that there was none.
    const bool had_selection = old_selection_start != old_selection_end;
    // Ends are compared only if a selection existed before. Moving a bare cursor from 3 to 4
    // changes both ends as well, yet it must not count as a change of selection.
    const bool selection_moved =
        had_selection != text_.has_selection() ||
        (had_selection && (old_selection_start != text_.selection_start_or_cursor() ||
                           old_selection_end != text_.selection_end_or_cursor()));
    if (selection_moved) {
        if (QAccessible::isActive()) {
            QAccessibleTextSelectionEvent selected(this, selectionStart(), selectionEnd());
            selected.setCursorPosition(cursor);
            QAccessible::updateAccessibility(&selected);
        }
        emit selectionChanged();
    }
    // Has to precede updateMicroFocus(), which makes the input method ask for the cursor rectangle
    // again; that rectangle comes from the layout refreshed here.
    UpdateView();
    updateMicroFocus();
}

// Lays the line out anew from the text, cursor, preedit, width and direction, and schedules a
// repaint. It must run after a change to any of these. The font has to be set in view_ beforehand,
// since LineRect asks view_ for the text height.
void TEdit::UpdateView() {
    view_.Update(text_.text(), text_.cursor(), preedit_, preedit_formats_, preedit_cursor_,
                 LineRect().width(), LineDirection());
    update();
}

// Chooses the direction for both the layout and the arrow keys, so that the two agree. Text with a
// decided direction uses that one, and the keyboard's direction counts only while the field is
// empty.
Qt::LayoutDirection TEdit::LineDirection() const {
    const field::TextDirection& direction = text_.direction();
    if (direction.decided()) return direction.right_to_left() ? Qt::RightToLeft : Qt::LeftToRight;
    // Without letters: left to right, or as the keyboard types when empty.
    return text_.size() > 0 ? Qt::LeftToRight : QGuiApplication::inputMethod()->inputDirection();
}

// Right to left, the arrow keys move the other way through the text, so
// that the cursor goes the way the arrow points.
int TEdit::CharacterRight(const QString& text, int position) const {
    return LineDirection() == Qt::RightToLeft ? field::PreviousCursorPosition(text, position)
                                              : field::NextCursorPosition(text, position);
}

int TEdit::CharacterLeft(const QString& text, int position) const {
    return LineDirection() == Qt::RightToLeft ? field::NextCursorPosition(text, position)
                                              : field::PreviousCursorPosition(text, position);
}

int TEdit::WordRight(const QString& text, int position) const {
    return LineDirection() == Qt::RightToLeft ? field::PreviousWordPosition(text, position)
                                              : field::NextWordPosition(text, position);
}

int TEdit::WordLeft(const QString& text, int position) const {
    return LineDirection() == Qt::RightToLeft ? field::NextWordPosition(text, position)
                                              : field::PreviousWordPosition(text, position);
}

// With `mark` the anchor stays and the selection stretches to `position`; without it the selection
// is dropped. The empty Change tells Announce that the text is the same.
void TEdit::MoveCursorAndAnnounce(int position, bool mark) {
    Edit([&] {
        text_.MoveCursor(position, mark);
        return field::FieldText::Change{};
    });
}

// ---------------------------------------------------------------- the public operations

void TEdit::setText(const QString& text) {
    // A composition under way belongs to the old text, so its preedit goes before the new layout
    // is made inside Edit.
    preedit_.clear();
    preedit_formats_.clear();
    // With an empty change textChanged is not emitted, but a cursor or selection moved by SetText
    // is still reported.
    Edit([&] {
        field::FieldText::Change change = text_.SetText(text);
        // Setting the text it already has changes nothing.
        if (change.removed == change.inserted) change = {};
        return change;
    });
}

void TEdit::clear() {
    preedit_.clear();
    preedit_formats_.clear();
    Edit([&] { return text_.Clear(); });
}

// A negative position goes to the start, while one past the end is ignored rather than clamped.
void TEdit::setCursorPosition(int position) {
    if (position <= text_.size()) MoveCursorAndAnnounce(std::max(0, position), false);
}

// Gives -1 without a selection, as QLineEdit does, instead of the cursor position that text_ would
// return.
int TEdit::selectionStart() const {
    return text_.has_selection() ? text_.selection_start_or_cursor() : -1;
}

int TEdit::selectionEnd() const {
    return text_.has_selection() ? text_.selection_end_or_cursor() : -1;
}

// `length` may be negative and then selects backwards: start 3 with length -5 gives -2, clamped to
// 0, so the first three characters are selected. A start outside the text changes nothing.
void TEdit::setSelection(int start, int length) {
    if (start < 0 || start > text_.size()) return;
    // Added in 64 bits, as start plus a length near the largest int would overflow before the
    // clamp could bring it back to the text's size.
    const qint64 end = std::clamp<qint64>(qint64(start) + length, 0, text_.size());
    Edit([&] {
        text_.Select(start, int(end));
        return field::FieldText::Change{};
    });
}

void TEdit::selectAll() {
    Edit([&] {
        text_.SelectAll();
        return field::FieldText::Change{};
    });
}

// Moves the cursor to where it already is; doing so without `mark` is what drops the selection.
void TEdit::deselect() { MoveCursorAndAnnounce(text_.cursor(), false); }

void TEdit::insert(const QString& text) {
    Edit([&] { return text_.Insert(text); });
}

// Backspace takes back one code point, not a whole cluster: a combining
// accent typed by mistake goes without its letter.
void TEdit::backspace() {
    Edit([&] {
        const QString& text = text_.text();
        // Erase takes a target position, not a count. With the cursor at 2 behind a surrogate
        // pair, this gives 1; text[1] is the low half and text[0] the high one, so it steps to 0
        // and the pair goes as a whole. With the cursor at 0 it gives -1, which max() turns back
        // into 0.
        int previous = text_.cursor() - 1;
        if (previous > 0 && text[previous].isLowSurrogate() &&
            text[previous - 1].isHighSurrogate()) {
            --previous;
        }
        return text_.Erase(std::max(0, previous));
    });
}

void TEdit::del() {
    // Unlike backspace(), this goes to the next cursor position, so a letter goes together with
    // its combining marks.
    Edit([&] { return text_.Erase(field::NextCursorPosition(text_.text(), text_.cursor())); });
}

void TEdit::undo() {
    Edit([&] { return text_.Undo(); });
}

void TEdit::redo() {
    Edit([&] { return text_.Redo(); });
}

void TEdit::cut() {
    // Without a selection the clipboard keeps what it holds.
    if (!text_.has_selection()) return;
    // Must come before the removal, since CopyTo reads the selected text from text_.
    copy();
    Edit([&] { return text_.RemoveSelection(); });
}

void TEdit::copy() const { CopyTo(QClipboard::Clipboard); }

void TEdit::paste() { PasteFrom(QClipboard::Clipboard); }

void TEdit::CopyTo(QClipboard::Mode mode) const {
    // An empty selection leaves the clipboard alone. ProcessKey relies on this when it calls
    // CopyTo after nearly every key.
    if (text_.has_selection()) QGuiApplication::clipboard()->setText(text_.selected_text(), mode);
}

void TEdit::PasteFrom(QClipboard::Mode mode) {
    // A text too large for the memory left fails to arrive: the error box
    // says so and the field stays as it was.
    error_reporter_([&] {
        QString pasted = QGuiApplication::clipboard()->text(mode);
        // Stops only when there is nothing to insert and nothing to replace; with a selection,
        // even an empty paste goes on to Paste. The return leaves just the lambda.
        if (pasted.isEmpty() && !text_.has_selection()) return;
        Edit([&] { return text_.Paste(std::move(pasted)); });
    });
}

// Selects to `position` and removes the selection, so that undo brings the
// word back selected; a selection already there goes alone.
void TEdit::DeleteToPosition(int position) {
    Edit([&] {
        // `position` counts only when nothing is selected, which is why callers may pass the plain
        // cursor in the other case.
        if (!text_.has_selection()) text_.MoveCursor(position, true);
        return text_.RemoveSelection();
    });
}

// A double click selects the word under it without the spaces after it.
void TEdit::SelectWordAt(int position) {
    const QString& text = text_.text();
    // Searching back from one past the click finds the start of a word even when the click is
    // right at that start. In "ab cd" a click at 3 searches back from 4 and finds 3, where a
    // search from 3 would find the word before. min() keeps the position within the text when the
    // click is at its end.
    const int start = field::PreviousWordPosition(text, std::min<int>(position + 1, text.size()));
    int end = field::NextWordPosition(text, start);
    while (end > position && end > start && text[end - 1].isSpace()) --end;
    // The two moves share one Edit, so listeners hear of the finished selection and not of the
    // cursor's stop at `start`.
    Edit([&] {
        text_.MoveCursor(start, false);
        text_.MoveCursor(end, true);
        return field::FieldText::Change{};
    });
}

// ---------------------------------------------------------------- geometry

void TEdit::InitStyleOption(QStyleOptionFrame* option) const {
    option->initFrom(this);
    // initFrom() sets the whole widget's rectangle; this narrows it to respect any contents
    // margins.
    option->rect = contentsRect();
    option->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, this);
    option->midLineWidth = 0;
    option->state |= QStyle::State_Sunken;
    option->features = QStyleOptionFrame::None;
}

// Gives the rectangle of the text line in widget coordinates. Its left edge is the origin for
// view_'s x values, added when drawing and subtracted in positionAt. The line is centred
// vertically with a half pixel rounded down the screen: contents 20 high and text 15 high give (20
// - 15 + 1) / 2 = 3 pixels above.
QRect TEdit::LineRect() const {
    QStyleOptionFrame panel;
    InitStyleOption(&panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const int height = view_.text_height();
    return QRect(contents.x() + kHorizontalMargin,
                 contents.y() + (contents.height() - height + 1) / 2,
                 contents.width() - 2 * kHorizontalMargin, height);
}

QRect TEdit::cursorRect() const { return CursorRectAt(view_.CursorX()); }

// A cursor's rectangle at `x` on the line, over the laid-out line's height,
// with QLineEdit's room around it: 5 pixels before the cursor and 4 after
// it (the -5 and +9), so that input methods place their windows alike.
QRect TEdit::CursorRectAt(int x) const {
    const QRect line = LineRect();
    const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    return QRect(line.x() + x - 5, line.y() - view_.ExtraAscent(), width + 9,
                 int(view_.LineHeight() + 1));
}

QRect TEdit::characterRect(int position) const {
    const QRect line = LineRect();
    // Both edges rounded alike, so that neighbouring characters' rectangles
    // meet without overlapping.
    const int left = view_.XOf(position);
    const int right = view_.XOf(field::NextCursorPosition(text_.text(), position));
    return QRect(line.x() + left, line.y(), std::max(0, right - left), line.height());
}

// Only x matters on a single line; a point above or below it maps to the position at the same x.
int TEdit::positionAt(const QPoint& point) const {
    return view_.PositionAt(point.x() - LineRect().x());
}

QSize TEdit::sizeHint() const {
    // Font and style metrics are final only once the widget is polished, and a layout may ask for
    // the hint before the first show.
    ensurePolished();
    const QFontMetrics metrics(font());
    const int icon_size = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    // The height leaves room for a small icon even with a small font: a font 12 high and icons of
    // 16 give max(12, max(14, 14)) + 2 = 16, before the style adds its frame.
    const int height =
        std::max(metrics.height(), std::max(14, icon_size - 2)) + 2 * kVerticalMargin;
    // Wide enough for about 17 letters "x", whatever the text is.
    const int width = metrics.horizontalAdvance(u'x') * 17 + 2 * kHorizontalMargin;
    QStyleOptionFrame option;
    InitStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

QSize TEdit::minimumSizeHint() const {
    ensurePolished();
    const QFontMetrics metrics(font());
    const int height = metrics.height() + std::max(2 * kVerticalMargin, metrics.leading());
    // Room for one character of the font's widest kind.
    const int width = metrics.maxWidth() + 2 * kHorizontalMargin;
    QStyleOptionFrame option;
    InitStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

// ---------------------------------------------------------------- painting

bool TEdit::CursorVisible() const {
    if (drop_cursor_shown_) return true;
    if (!focused_ || !blink_on_ || preedit_hides_cursor_) return false;
    if (!text_.has_selection()) return true;
    QStyleOptionFrame option;
    InitStyleOption(&option);
    return style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &option, this);
}

void TEdit::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QStyleOptionFrame panel;
    InitStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    // Keeps text that is longer than the field from being drawn over the frame. The clip is the
    // style's contents area, slightly wider than the line, so glyphs that overhang the line's edge
    // are not cut there.
    painter.setClipRect(contents);
    painter.setPen(palette().text().color());
    const QRect line = LineRect();
    // A width of 0 stands for a hidden cursor, so Draw needs no separate flag.
    const int cursor_width =
        CursorVisible() ? style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this) : 0;
    view_.Draw(&painter, line.x(), line.y(), contents, text_.selection_start_or_cursor(),
               text_.selection_end_or_cursor(), palette(), cursor_width);
}

void TEdit::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The layout depends on the line's width, so a repaint alone would not be enough.
    UpdateView();
}

void TEdit::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
        // The view keeps its own font and has to receive the new one before the layout, as the
        // line's height follows from it.
        view_.SetFont(font());
        UpdateView();
        break;
    case QEvent::StyleChange:
        // Another style may have other frame and contents metrics, and so another line width.
        UpdateView();
        break;
    case QEvent::ActivationChange:
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

// Shows the cursor at once and starts a new blink phase, so that it does not vanish just after a
// key press. focused_ must be up to date before the call, as the timer runs only with focus.
void TEdit::RestartBlinking() {
    blink_on_ = true;
    const int period = QGuiApplication::styleHints()->cursorFlashTime();
    // The flash time covers a full cycle, so 1000 ms means a toggle every 500. A time of 0 or
    // below means no blinking, and 1 would halve to a timer of 0 ms; in these cases the cursor
    // stays lit.
    if (focused_ && period >= 2) {
        blink_timer_.start(period / 2, this);
    } else {
        blink_timer_.stop();
    }
    update();
}

void TEdit::timerEvent(QTimerEvent* event) {
    if (event->timerId() == blink_timer_.timerId()) {
        blink_on_ = !blink_on_;
        // Only the cursor's surroundings need repainting at each blink.
        update(cursorRect());
    } else if (event->timerId() == triple_click_timer_.timerId()) {
        // A QBasicTimer keeps firing until it is stopped; stopping it at the first tick ends the
        // time in which a third click counts.
        triple_click_timer_.stop();
    } else {
        QWidget::timerEvent(event);
    }
}

// ---------------------------------------------------------------- keyboard

bool TEdit::event(QEvent* event) {
    // Qt sends this event before it tries shortcuts. Accepting it makes the key arrive as an
    // ordinary press in keyPressEvent, so a window shortcut on a letter or on Ctrl+C does not fire
    // while the field has focus.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsEditingKey(key) || IsTextInput(key)) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    if (ProcessKey(event)) {
        event->accept();
        RestartBlinking();
    } else {
        // An ignored key travels on to the parent widget, so a dialog can still react to Enter or
        // Escape.
        event->ignore();
    }
}

// Acts on one key press; false when the field has no use for the key
// (Enter, Escape, function keys), which then goes to the window.
bool TEdit::ProcessKey(QKeyEvent* event) {
    const QString& text = text_.text();
    const int cursor = text_.cursor();
    bool selecting_key = true;  // a key whose selection goes to the X11 selection
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        return false;
    } else if (event->matches(QKeySequence::Undo)) {
        undo();
    } else if (event->matches(QKeySequence::Redo)) {
        redo();
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::Paste)) {
        // Ctrl+Shift+Insert pastes the X11 selection.
        const bool selection = event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        PasteFrom(selection ? QClipboard::Selection : QClipboard::Clipboard);
    } else if (event->matches(QKeySequence::Cut)) {
        cut();
    } else if (event->matches(QKeySequence::DeleteEndOfLine)) {
        // With the cursor at 4 in a text of 10, this selects 6 characters, from 4 to 10. As cut()
        // does the removal, the erased text lands on the clipboard; at the end of the text the
        // selection is empty and cut() does nothing.
        setSelection(cursor, int(text.size()) - cursor);
        cut();
    } else if (event->matches(QKeySequence::DeleteCompleteLine)) {
        selectAll();
        cut();
    } else if (event->matches(QKeySequence::MoveToStartOfLine) ||
               event->matches(QKeySequence::MoveToStartOfBlock)) {
        MoveCursorAndAnnounce(0, false);
    } else if (event->matches(QKeySequence::MoveToEndOfLine) ||
               event->matches(QKeySequence::MoveToEndOfBlock)) {
        MoveCursorAndAnnounce(int(text.size()), false);
    } else if (event->matches(QKeySequence::SelectStartOfLine) ||
               event->matches(QKeySequence::SelectStartOfBlock)) {
        MoveCursorAndAnnounce(0, true);
    } else if (event->matches(QKeySequence::SelectEndOfLine) ||
               event->matches(QKeySequence::SelectEndOfBlock)) {
        MoveCursorAndAnnounce(int(text.size()), true);
    } else if (event->matches(QKeySequence::MoveToNextChar)) {
        // With a selection, Right goes to its end rather than one further.
        MoveCursorAndAnnounce(
            text_.has_selection() ? text_.selection_end_or_cursor() : CharacterRight(text, cursor),
            false);
    } else if (event->matches(QKeySequence::SelectNextChar)) {
        MoveCursorAndAnnounce(CharacterRight(text, cursor), true);
    } else if (event->matches(QKeySequence::MoveToPreviousChar)) {
        MoveCursorAndAnnounce(
            text_.has_selection() ? text_.selection_start_or_cursor() : CharacterLeft(text, cursor),
            false);
    } else if (event->matches(QKeySequence::SelectPreviousChar)) {
        MoveCursorAndAnnounce(CharacterLeft(text, cursor), true);
    } else if (event->matches(QKeySequence::MoveToNextWord)) {
        MoveCursorAndAnnounce(WordRight(text, cursor), false);
    } else if (event->matches(QKeySequence::MoveToPreviousWord)) {
        MoveCursorAndAnnounce(WordLeft(text, cursor), false);
    } else if (event->matches(QKeySequence::SelectNextWord)) {
        MoveCursorAndAnnounce(WordRight(text, cursor), true);
    } else if (event->matches(QKeySequence::SelectPreviousWord)) {
        MoveCursorAndAnnounce(WordLeft(text, cursor), true);
    } else if (event->matches(QKeySequence::Delete)) {
        del();
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        // Deleting goes by the order of the text, through the field functions, while the arrow
        // keys above go by the direction on screen, through WordRight and WordLeft.
        DeleteToPosition(text_.has_selection() ? cursor : field::NextWordPosition(text, cursor));
    } else if (event->matches(QKeySequence::DeleteStartOfWord) ||
               (event->key() == Qt::Key_Backspace && (event->modifiers() & Qt::ControlModifier))) {
        DeleteToPosition(text_.has_selection() ? cursor
                                               : field::PreviousWordPosition(text, cursor));
    } else if (event->key() == Qt::Key_Backspace) {
        // Reached only without Ctrl, since the branch before it takes Ctrl+Backspace as deleting a
        // word.
        backspace();
    } else if (IsTextInput(event)) {
        // Text is tested last, so that a key matching an editing command is never inserted as a
        // character.
        Edit([&] { return text_.Insert(event->text()); });
        selecting_key = false;
    } else {
        return false;
    }
    // Does nothing on platforms without a separate mouse selection. A key that leaves nothing
    // selected keeps the earlier contents there, as CopyTo skips an empty selection.
    if (selecting_key && QGuiApplication::clipboard()->supportsSelection()) {
        CopyTo(QClipboard::Selection);
    }
    return true;
}

// ---------------------------------------------------------------- input methods

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Tells whether the event brings any input. One that carries only attributes, with the same
    // preedit as before, must not erase the user's selection.
    const bool input = !event->commitString().isEmpty() || event->preeditString() != preedit_ ||
                       event->replacementLength() > 0;
    Edit([&] {
        field::FieldText::Change change;
        if (input) change = text_.RemoveSelection();
        const auto keep_first = [&](field::FieldText::Change next) {
            if (change.IsEmpty()) change = std::move(next);
        };
        const QString& commit = event->commitString();
        const int replacement_start = event->replacementStart();
        const int replacement_length = event->replacementLength();
        // Read after the selection is removed, because the replacement offsets count from the
        // cursor as it is then.
        const int cursor = text_.cursor();
        // Where the cursor ends without a commit: where it was, moved back
        // by what was replaced before it.
        int cursor_after = cursor;
        if (replacement_start <= 0) {
            // With the cursor at 10, start -3 and length 2, characters 7 and 8 go and the cursor
            // ends at 10 - 2 = 8. With length 5 only three of the replaced characters lay before
            // it, so it ends at 7.
            cursor_after -= std::min(-replacement_start, replacement_length);
        }
        const int from = std::max(0, cursor + replacement_start);
        if (replacement_length > 0) {
            text_.Select(from + replacement_length, from);
            keep_first(text_.RemoveSelection());
        } else if (replacement_start != 0) {
            // An offset without a length replaces nothing and only chooses where the commit goes.
            text_.Select(from, from);
        }
        if (!commit.isEmpty()) {
            keep_first(text_.Insert(commit));
        } else if (replacement_length > 0 || replacement_start != 0) {
            // Without a commit the moves above were only a means to replace text, so the cursor
            // returns to its place.
            text_.Select(cursor_after, cursor_after);
        }
        // Comes after the commit, so these positions count in the text that already contains it.
        for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
            if (attribute.type == QInputMethodEvent::Selection) {
                text_.Select(attribute.start, attribute.start + attribute.length);
            }
        }
        preedit_ = event->preeditString();
        // Unless a Cursor attribute says otherwise, the cursor stands at the preedit's end and is
        // visible. Both values are reset at each event, so nothing remains from the one before.
        preedit_cursor_ = int(preedit_.size());
        preedit_hides_cursor_ = false;
        preedit_formats_.clear();
        for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
            if (attribute.type == QInputMethodEvent::Cursor) {
                preedit_cursor_ = attribute.start;
                // In Qt's protocol a Cursor attribute of length 0 asks for a hidden cursor.
                preedit_hides_cursor_ = attribute.length == 0;
            } else if (attribute.type == QInputMethodEvent::TextFormat) {
                const QTextCharFormat format =
                    qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
                if (format.isValid()) {
                    preedit_formats_.append({attribute.start, attribute.length, format});
                }
            }
        }
        return change;
    });
}

QVariant TEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    const QString& text = text_.text();
    const int cursor = text_.cursor();
    // The start of the excerpt given to input methods; cursor and anchor are reported relative to
    // it. With the cursor at 2000 it is 1488, the excerpt runs to 2512 and the cursor is reported
    // as 512. With the cursor at 100 it is 0.
    const int surrounding_start = std::max(0, cursor - kSurroundingReach);
    switch (query) {
    case Qt::ImEnabled:
        return isEnabled();
    case Qt::ImCursorRectangle:
        return cursorRect();
    case Qt::ImAnchorRectangle:
        return text_.has_selection() ? CursorRectAt(view_.XOf(text_.anchor())) : cursorRect();
    case Qt::ImFont:
        return font();
    case Qt::ImAbsolutePosition:
        return cursor;
    case Qt::ImCursorPosition:
        return cursor - surrounding_start;
    case Qt::ImSurroundingText:
        return text.mid(surrounding_start, 2 * kSurroundingReach);
    case Qt::ImCurrentSelection:
        return text_.selected_text();
    case Qt::ImMaximumTextLength:
        // An invalid value tells the input method that no limit is given.
        return QVariant();
    case Qt::ImAnchorPosition:
        // The anchor may lie far outside the excerpt, so it is held to the excerpt's span: with
        // the start at 1488, an anchor at 1000 would give -488 and is reported as 0.
        return std::clamp(text_.anchor() - surrounding_start, 0, 2 * kSurroundingReach);
    case Qt::ImReadOnly:
        return false;
    case Qt::ImTextBeforeCursor:
        return text.mid(surrounding_start, cursor - surrounding_start);
    case Qt::ImTextAfterCursor:
        return text.mid(cursor, kSurroundingReach);
    default:
        return QWidget::inputMethodQuery(query);
    }
}

// ---------------------------------------------------------------- focus

void TEdit::focusInEvent(QFocusEvent* event) {
    // Entered from the keyboard, the field offers its whole text for
    // replacing; a click places the cursor instead.
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason) &&
        !text_.has_selection()) {
        selectAll();
    }
    // Set before RestartBlinking, which starts the timer only for a focused field.
    focused_ = true;
    RestartBlinking();
    QWidget::focusInEvent(event);
}

void TEdit::focusOutEvent(QFocusEvent* event) {
    // The selection goes with the focus, unless the window only lost the
    // focus to another window or to a menu of the field's own.
    const Qt::FocusReason reason = event->reason();
    // The field's own context menu takes focus with the popup reason; dropping the selection then
    // would leave Cut and Copy nothing to work on.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) deselect();
    focused_ = false;
    blink_timer_.stop();
    update();
    QWidget::focusOutEvent(event);
}

// ---------------------------------------------------------------- mouse

void TEdit::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    // mouseMoveEvent measures the vertical distance of a drag from this point.
    press_point_ = point;
    // A right click leaves cursor and selection alone, so the context menu acts on what was
    // selected.
    if (event->button() == Qt::RightButton) return;
    // A press shortly after a double click and near it is the third click and selects everything.
    // Without the distance check, a quick click elsewhere in the field would do so too.
    if (triple_click_timer_.isActive() &&
        (point - triple_click_point_).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
        return;
    }
    // Shift extends the selection from its anchor to the click. A middle press passes here as
    // well, which puts the cursor where the release will paste.
    MoveCursorAndAnnounce(positionAt(point), event->modifiers() & Qt::ShiftModifier);
}

void TEdit::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    const QPoint point = event->position().toPoint();
    // Dragging well below the line selects to the end, well above it to
    // the start, as in Qt's fields.
    const int threshold = QGuiApplication::styleHints()->mouseQuickSelectionThreshold();
    int position = positionAt(point);
    // With a press at y = 12 and a threshold of 10, the pointer must pass y = 22 to select to the
    // end. A threshold of 0 or below turns this off, and only x counts.
    if (threshold > 0 && point.y() > press_point_.y() + threshold) {
        position = text_.size();
    } else if (threshold > 0 && point.y() + threshold < press_point_.y()) {
        position = 0;
    }
    MoveCursorAndAnnounce(position, true);
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (!QGuiApplication::clipboard()->supportsSelection()) return;
    if (event->button() == Qt::LeftButton) {
        CopyTo(QClipboard::Selection);
    } else if (event->button() == Qt::MiddleButton) {
        // Drops the selection first, so that the pasted text is added at the cursor and replaces
        // nothing.
        deselect();
        PasteFrom(QClipboard::Selection);
    }
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    SelectWordAt(positionAt(event->position().toPoint()));
    // Started after the word is selected; a press that comes before it runs out is taken by
    // mousePressEvent as a triple click.
    triple_click_timer_.start(QApplication::doubleClickInterval(), this);
    triple_click_point_ = event->position().toPoint();
}

// ---------------------------------------------------------------- context menu

QMenu* TEdit::CreateContextMenu() {
    auto* menu = new QMenu(this);
    // `slot` is deduced for each call, so an entry can take a member function or, as Delete does,
    // a lambda.
    const auto add = [&](const char* text, QKeySequence::StandardKey key, const char* icon,
                         bool enabled, auto slot) {
        QAction* action = menu->addAction(MenuText(text, key));
        action->setEnabled(enabled);
        action->setIcon(QIcon::fromTheme(QLatin1String(icon)));
        connect(action, &QAction::triggered, this, slot);
    };
    const bool selection = text_.has_selection();
    add(QT_TRANSLATE_NOOP("QLineEdit", "&Undo"), QKeySequence::Undo, "edit-undo", isUndoAvailable(),
        &TEdit::undo);
    add(QT_TRANSLATE_NOOP("QLineEdit", "&Redo"), QKeySequence::Redo, "edit-redo", isRedoAvailable(),
        &TEdit::redo);
    menu->addSeparator();
    add(QT_TRANSLATE_NOOP("QLineEdit", "Cu&t"), QKeySequence::Cut, "edit-cut", selection,
        &TEdit::cut);
    add(QT_TRANSLATE_NOOP("QLineEdit", "&Copy"), QKeySequence::Copy, "edit-copy", selection,
        &TEdit::copy);
    add(QT_TRANSLATE_NOOP("QLineEdit", "&Paste"), QKeySequence::Paste, "edit-paste",
        !QGuiApplication::clipboard()->text().isEmpty(), &TEdit::paste);
    add(QT_TRANSLATE_NOOP("QLineEdit", "Delete"), QKeySequence::UnknownKey, "edit-delete",
        selection, [this] {
            Edit([&] {
                field::FieldText::Change change = text_.RemoveSelection();
                text_.Separate();
                return change;
            });
        });
    menu->addSeparator();
    // Offered only if there is text and not all of it is selected yet.
    add(QT_TRANSLATE_NOOP("QLineEdit", "Select All"), QKeySequence::SelectAll, "edit-select-all",
        text_.size() > 0 && !(text_.selection_start_or_cursor() == 0 &&
                              text_.selection_end_or_cursor() == text_.size()),
        &TEdit::selectAll);
    return menu;
}

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = CreateContextMenu();
    // popup() returns at once, while the menu is still open, so the menu has to delete itself when
    // it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// ---------------------------------------------------------------- drag and drop

void TEdit::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

void TEdit::dragMoveEvent(QDragMoveEvent* event) {
    // Left without accepting, so data that has no text form cannot be dropped here.
    if (!event->mimeData()->hasText()) return;
    event->acceptProposedAction();
    // The drag moves the real cursor and so drops the selection; if the drag leaves again, the
    // cursor stays where it was last put.
    MoveCursorAndAnnounce(positionAt(event->position().toPoint()), false);
    drop_cursor_shown_ = true;
    update();
}

void TEdit::dragLeaveEvent(QDragLeaveEvent* /*event*/) {
    drop_cursor_shown_ = false;
    update();
}

void TEdit::dropEvent(QDropEvent* event) {
    // Cleared before anything else, so that it is reset whether the drop is taken or refused.
    drop_cursor_shown_ = false;
    const QString dropped = event->mimeData()->text();
    // Null means that the data holds no text at all. That path calls update() itself, while an
    // accepted drop is repainted through Edit.
    if (dropped.isNull()) {
        event->ignore();
        update();
        return;
    }
    // Text comes only from other widgets and programs, as the field starts
    // no drags: it goes in at the drop point, the cursor after it, as typed.
    MoveCursorAndAnnounce(positionAt(event->position().toPoint()), false);
    event->acceptProposedAction();
    insert(dropped);
}
