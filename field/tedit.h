// The window's single-line field. It takes text of any length: the text is
// edited as a whole, but only the stretch around the visible part is laid
// out and drawn, so a field holding a pasted text of many megabytes reacts
// at once. (Qt's QLineEdit lays out its whole text on every change and
// every repaint: seconds for 16 MB.)
//
// It behaves as a desktop field does: typing, the standard editing keys,
// undo and redo, the clipboard and the X11 selection, mouse selection, drag
// and drop of text, input methods, a context menu, and the whole text
// selected when the keyboard moves the focus into it.
#pragma once

#include <functional>

#include <QBasicTimer>
#include <QClipboard>
#include <QList>
#include <QTextLayout>
#include <QWidget>

#include "field/field_text.h"
#include "field/field_view.h"

class QMenu;
class QStyleOptionFrame;

class TEdit : public QWidget {
    Q_OBJECT

public:
    explicit TEdit(const QString& text, QWidget* parent = nullptr);
    ~TEdit() override;

    QString text() const { return text_.text(); }
    // Replaces the whole text; the cursor goes to its end and the undo
    // history is cleared.
    void setText(const QString& text);
    // Empties the field as an edit, which undo takes back.
    void clear();

    // Positions count UTF-16 code units, 0 to text().size(). As in
    // QLineEdit, a position past the end is ignored, a negative one is 0.
    int cursorPosition() const { return text_.cursor(); }
    void setCursorPosition(int position);
    bool hasSelectedText() const { return text_.has_selection(); }
    QString selectedText() const { return text_.selected_text(); }
    // The selection's first position, or -1 without a selection.
    int selectionStart() const;
    int selectionEnd() const;
    int selectionLength() const { return selectionEnd() - selectionStart(); }
    // Selects `length` units from `start`, the cursor at the far end; a
    // negative length selects backwards. A start outside the text is
    // ignored; the far end stops at the text's ends.
    void setSelection(int start, int length);
    void selectAll();
    void deselect();

    // Replaces the selection by `text` (or inserts it at the cursor), as
    // typing does, joining typing next to it in one undo step.
    void insert(const QString& text);
    void backspace();
    void del();
    bool isUndoAvailable() const { return text_.can_undo(); }
    bool isRedoAvailable() const { return text_.can_redo(); }
    void undo();
    void redo();
    void cut();
    void copy() const;
    void paste();

    // Where a position is drawn, and the position nearest to a point, both
    // in the field's coordinates; for screen readers and input methods.
    QRect cursorRect() const;
    QRect characterRect(int position) const;
    int positionAt(const QPoint& point) const;

    // Runs a paste, whose text can be too large for the memory left. The
    // program passes its one error display here, which shows the failure
    // and leaves the field as it was; by default the paste runs as is.
    using ErrorReporter = std::function<void(const std::function<void()>&)>;
    void SetErrorReporter(ErrorReporter reporter) { error_reporter_ = std::move(reporter); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void textChanged(const QString& text);
    void cursorPositionChanged(int old_position, int new_position);
    void selectionChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void InitStyleOption(QStyleOptionFrame* option) const;
    // The rectangle the text line occupies, in the field's coordinates.
    QRect LineRect() const;
    QRect CursorRectAt(int x) const;
    QMenu* CreateContextMenu();

    // Every change of text, cursor or selection goes through Edit: it runs
    // the change, keeps the view scrolled to the cursor, repaints, and
    // tells listeners, screen readers and the input method what changed.
    template <typename Change>
    void Edit(Change change);
    void Announce(const field::FieldText::Change& change, int old_cursor, int old_selection_start,
                  int old_selection_end);
    // The widget's cursor moves, which announce the change; the model's
    // (FieldText::MoveCursor) announce nothing.
    void MoveCursorAndAnnounce(int position, bool mark);
    void SelectWordAt(int position);
    void DeleteToPosition(int position);
    void UpdateView();
    // The direction the line runs in, as QLineEdit takes it.
    Qt::LayoutDirection LineDirection() const;
    // Where the arrow keys move the cursor to, by a character or a word.
    int CharacterRight(const QString& text, int position) const;
    int CharacterLeft(const QString& text, int position) const;
    int WordRight(const QString& text, int position) const;
    int WordLeft(const QString& text, int position) const;
    bool ProcessKey(QKeyEvent* event);
    void CopyTo(QClipboard::Mode mode) const;
    void PasteFrom(QClipboard::Mode mode);
    bool CursorVisible() const;
    void RestartBlinking();

    field::FieldText text_;
    field::FieldView view_;
    ErrorReporter error_reporter_ = [](const std::function<void()>& paste) { paste(); };
    // An input method's unfinished text, shown at the cursor.
    QString preedit_;
    QList<QTextLayout::FormatRange> preedit_formats_;
    int preedit_cursor_ = 0;
    bool preedit_hides_cursor_ = false;
    // Between a focus-in and a focus-out event. A popup menu takes the
    // keyboard with a focus-out event while the field keeps the focus; the
    // cursor goes until the menu closes.
    bool focused_ = false;
    bool blink_on_ = true;
    QBasicTimer blink_timer_;
    QPoint press_point_;
    QBasicTimer triple_click_timer_;
    QPoint triple_click_point_;
    bool drop_cursor_shown_ = false;
};
