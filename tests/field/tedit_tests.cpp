// The window's field against Qt's own: the same key presses and clicks on a
// QLineEdit and on a TEdit of the same font and size must leave the same
// text, cursor, selection, cursor rectangle and undo history after every
// step, undo and redo included, and the two must look the same pixel for
// pixel. Where the field means to differ (deleting a word with a selection;
// Left and Right over a selection, which QLineEdit treats the Windows way
// under this test platform's key bindings; what an input method is told of
// a long text) its own behaviour is tested directly. A text of 16 MB stays
// fully editable.
//
// Intended differences, where QLineEdit is wrong and the field is not
// compared with it:
// - Ctrl+Shift+Backspace or Ctrl+Alt+Backspace at position 0 deletes the
//   next character in QLineEdit; the field deletes nothing.
// - An input-method replacement over a selection leaves QLineEdit with a
//   stale selection that can split a surrogate pair; the field removes the
//   selection first and replaces relative to the cursor after it.
// - Redoing a cut of a selection made backwards leaves QLineEdit reporting
//   a selection starting at -1; the field has no selection then.
// - A redo that stops before a step of typing at the text's end leaves
//   QLineEdit's cursor one past the end; the field's stays at the end.
// - setSelection() in a field without the focus: QLineEdit hides its
//   cursor, the field draws it.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDebug>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QTextCharFormat>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>

#include "field/tedit.h"

namespace {

// ------------------------------------------------------------ the script

struct Step {
    std::function<void(QWidget* field)> act;
    // QLineEdit hides its cursor after a drag over it, dropped or not,
    // until its selection changes or the focus comes back; the field shows
    // it at once. The pictures after such a step differ by that cursor.
    bool same_picture = true;
};
using Script = QList<Step>;

// Keys go where a keyboard's go: to the widget with the focus.
QWidget* Focused(QWidget* field) {
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : field;
}

Step Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return {[=](QWidget* field) { QTest::keyClick(Focused(field), key, modifiers); }};
}

// One key press per code point, as a keyboard or a compose key sends them.
Step Type(const QString& text) {
    return {[=](QWidget* field) {
        for (int i = 0; i < text.size();) {
            const int length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            const QString typed = text.mid(i, length);
            const char16_t c = typed[0].unicode();
            const Qt::Key key = c >= 'a' && c <= 'z'  ? Qt::Key(Qt::Key_A + (c - 'a'))
                                : c >= ' ' && c < 'a' ? Qt::Key(c)
                                                      : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, Focused(field), key, typed, Qt::NoModifier);
            i += length;
        }
    }};
}

QPoint At(QWidget* field, int x) { return QPoint(x, field->height() / 2); }

Step Click(int x, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return {
        [=](QWidget* field) { QTest::mouseClick(field, Qt::LeftButton, modifiers, At(field, x)); }};
}

// What a window system sends for a double click: a click, then a press
// that comes as a double click, then its release.
void DoubleClickAt(QWidget* field, int x) {
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, At(field, x));
    QTest::mouseDClick(field, Qt::LeftButton, Qt::NoModifier, At(field, x));
    QTest::mouseRelease(field, Qt::LeftButton, Qt::NoModifier, At(field, x));
}

Step DoubleClick(int x) {
    return {[=](QWidget* field) { DoubleClickAt(field, x); }};
}

Step TripleClick(int x) {
    return {[=](QWidget* field) {
        DoubleClickAt(field, x);
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, At(field, x));
    }};
}

Step Drag(int from, int to) {
    return {[=](QWidget* field) {
        QTest::mousePress(field, Qt::LeftButton, Qt::NoModifier, At(field, from));
        QTest::mouseMove(field, At(field, (from + to) / 2));
        QTest::mouseMove(field, At(field, to));
        QTest::mouseRelease(field, Qt::LeftButton, Qt::NoModifier, At(field, to));
    }};
}

// The focus leaves the window for another window, which stays open until
// the field's window closes.
Step ActivateOtherWindow() {
    return {[](QWidget* field) {
        auto* other = new QWidget(field, Qt::Window);
        other->resize(100, 40);
        other->show();
        QVERIFY(QTest::qWaitForWindowActive(other));
    }};
}

// The focus goes to a popup menu, which stays open.
Step OpenMenu() {
    return {[](QWidget* field) {
        auto* menu = new QMenu(field);
        menu->addAction(QStringLiteral("Item"));
        menu->popup(field->mapToGlobal(QPoint(0, field->height())));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
    }};
}

// A mouse drag that leaves the field downwards or upwards by `dy`.
Step DragOut(int from, int to, int dy) {
    return {[=](QWidget* field) {
        QTest::mousePress(field, Qt::LeftButton, Qt::NoModifier, At(field, from));
        const QPoint out = At(field, to) + QPoint(0, dy);
        QTest::mouseMove(field, out);
        QTest::mouseRelease(field, Qt::LeftButton, Qt::NoModifier, out);
    }};
}

// A call of the fields' common programming interface, `act(field)`.
template <typename Act>
Step Call(Act act) {
    return {[=](QWidget* field) {
        if (auto* line_edit = qobject_cast<QLineEdit*>(field)) {
            act(line_edit);
        } else {
            act(qobject_cast<TEdit*>(field));
        }
    }};
}

Step Resize(int width, int height) {
    return {[=](QWidget* field) { field->resize(width, height); }};
}

Step SetPointSize(int size) {
    return {[=](QWidget* field) {
        QFont font = field->font();
        font.setPointSize(size);
        field->setFont(font);
    }};
}

// Ctrl+Z, and redo as this platform binds it.
Step Undo() { return Key(Qt::Key_Z, Qt::ControlModifier); }

Step Redo() {
    return {[](QWidget* field) {
        QTest::keySequence(Focused(field), QKeySequence(QKeySequence::Redo));
    }};
}

// A step whose picture is not compared: QLineEdit hides its cursor after a
// drop until the focus comes back (see Step::same_picture).
Step AfterDrop(Step step) {
    step.same_picture = false;
    return step;
}

Step SetClipboard(const QString& text) {
    return {[=](QWidget*) { QGuiApplication::clipboard()->setText(text); }};
}

// Text dragged from another program over the field to `x`, then dropped
// there or taken away again.
void DragOver(QWidget* field, int x, const QMimeData* data) {
    QDragEnterEvent enter(At(field, x), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
}

Step Drop(int x, const QString& text) {
    return {[=](QWidget* field) {
                QMimeData data;
                data.setText(text);
                DragOver(field, x, &data);
                QDropEvent drop(At(field, x), Qt::CopyAction, &data, Qt::LeftButton,
                                Qt::NoModifier);
                QApplication::sendEvent(field, &drop);
            },
            false};
}

Step DragAcross(int x) {
    return {[=](QWidget* field) {
                QMimeData data;
                data.setText(QStringLiteral("dragged"));
                DragOver(field, x, &data);
                QDragLeaveEvent leave;
                QApplication::sendEvent(field, &leave);
            },
            false};
}

// An input method's event: unfinished `preedit` text underlined with the
// cursor at its end, and `commit` text replacing `length` units from
// `from` (relative to the cursor).
Step InputMethod(const QString& preedit, const QString& commit, int from = 0, int length = 0) {
    return {[=](QWidget* field) {
        QList<QInputMethodEvent::Attribute> attributes;
        if (!preedit.isEmpty()) {
            QTextCharFormat underlined;
            underlined.setFontUnderline(true);
            attributes << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, 0,
                                                       int(preedit.size()), underlined)
                       << QInputMethodEvent::Attribute(QInputMethodEvent::Cursor,
                                                       int(preedit.size()), 1);
        }
        QInputMethodEvent event(preedit, attributes);
        event.setCommitString(commit, from, length);
        QApplication::sendEvent(field, &event);
    }};
}

// ------------------------------------------------------------ running it

struct FieldState {
    QString text;
    int cursor = 0;
    bool has_selection = false;
    QString selected;
    int selection_start = 0;
    QRect cursor_rect;
    QImage image;
    // What an input method is told.
    QList<QVariant> input_method;
    bool undo_available = false;
    bool redo_available = false;
};

template <typename Field>
FieldState StateOf(Field* field) {
    return {field->text(),
            field->cursorPosition(),
            field->hasSelectedText(),
            field->selectedText(),
            field->selectionStart(),
            field->inputMethodQuery(Qt::ImCursorRectangle).toRect(),
            field->grab().toImage(),
            {field->inputMethodQuery(Qt::ImSurroundingText),
             field->inputMethodQuery(Qt::ImCursorPosition),
             field->inputMethodQuery(Qt::ImAnchorPosition),
             field->inputMethodQuery(Qt::ImCurrentSelection),
             field->inputMethodQuery(Qt::ImAnchorRectangle), field->inputMethodQuery(Qt::ImFont),
             field->inputMethodQuery(Qt::ImEnabled)},
            field->isUndoAvailable(),
            field->isRedoAvailable()};
}

template <typename Field>
Field* NewField(QWidget* parent);
template <>
QLineEdit* NewField<QLineEdit>(QWidget* parent) {
    return new QLineEdit(parent);
}
template <>
TEdit* NewField<TEdit>(QWidget* parent) {
    return new TEdit(QString(), parent);
}

constexpr int kFieldWidth = 160;

int FieldHeight() { return QLineEdit().sizeHint().height(); }

// A window with a button and the field after it, the field holding `text`
// with the cursor at `cursor` (-1: at the end) and the focus. The text is
// shown before the cursor moves, as a user would see it; QLineEdit scrolls
// only when it paints, so a text set and a cursor moved before a paint
// would leave it unscrolled where the field scrolls at each change.
template <typename Field>
struct FieldWindow {
    QWidget window;
    QPushButton* button = new QPushButton(QStringLiteral("Button"), &window);
    Field* field = NewField<Field>(&window);

    FieldWindow(const QString& text, int cursor, const QFont& font = QApplication::font()) {
        window.resize(kFieldWidth + 20, 40 + FieldHeight());
        button->setGeometry(10, 5, 60, 25);
        field->setGeometry(10, 35, kFieldWidth, FieldHeight());
        field->setFont(font);
        window.show();
        if (!QTest::qWaitForWindowActive(&window)) return;
        field->setFocus(Qt::OtherFocusReason);
        field->setText(text);
        field->repaint();
        if (cursor >= 0) field->setCursorPosition(cursor);
    }
};

// The field's state after each step of the script; repaints follow each,
// as on a screen, since QLineEdit scrolls only when it paints. (It may
// take two: one to bring the cursor into view, one to fill the view.)
template <typename Field>
QList<FieldState> Run(const QString& text, int cursor, const Script& script, const QFont& font) {
    FieldWindow<Field> w(text, cursor, font);
    if (!w.field->hasFocus()) return {};
    QList<FieldState> states;
    w.field->repaint();
    for (const Step& step : script) {
        step.act(w.field);
        w.field->repaint();
        w.field->repaint();
        states.append(StateOf(w.field));
    }
    return states;
}

// A surrogate pair and emoji written out, so that the table reads plainly.
const QString kGrin = QString::fromUtf16(u"\U0001F600");
const QString kFamily = QString::fromUtf16(u"\U0001F468\u200D\U0001F469\u200D\U0001F467");
const QString kFlags = QString::fromUtf16(u"\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7");
const QString kThumb = QString::fromUtf16(u"\U0001F44D\U0001F3FD");
const QString kKeycap = QString::fromUtf16(u"1\uFE0F\u20E3");

const QString kWords = QStringLiteral("alpha beta.gamma, delta--epsilon  zeta");
const QString kLong =
    QStringLiteral("The quick brown fox jumps over the lazy dog; pack my box with five dozen jugs");

// Where two pictures differ, for the failure message.
QByteArray Difference(const QImage& seen, const QImage& expected) {
    if (seen.size() != expected.size()) return "the sizes differ";
    const QImage a = seen.convertToFormat(QImage::Format_ARGB32);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    QByteArray first;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y)) continue;
            if (count++ == 0) {
                first = QStringLiteral("(%1, %2): %3 instead of %4")
                            .arg(x)
                            .arg(y)
                            .arg(a.pixel(x, y), 8, 16)
                            .arg(b.pixel(x, y), 8, 16)
                            .toLatin1();
            }
        }
    }
    return QByteArray::number(count) + " pixels differ, the first at " + first;
}

}  // namespace

Q_DECLARE_METATYPE(Script)

class TEditTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // A steady cursor: the pictures do not depend on when they are taken.
        QApplication::setCursorFlashTime(0);
    }

    void sameSizeHintsAsQLineEdit() {
        QLineEdit line_edit;
        TEdit field{QString()};
        QCOMPARE(field.sizeHint(), line_edit.sizeHint());
        QCOMPARE(field.minimumSizeHint(), line_edit.minimumSizeHint());
        QCOMPARE(field.sizePolicy(), line_edit.sizePolicy());
        QCOMPARE(field.focusPolicy(), line_edit.focusPolicy());
    }

    // clang-format off
    void behavesAsQLineEdit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<Script>("script");
        const auto shift = Qt::ShiftModifier;
        const auto ctrl = Qt::ControlModifier;
        const Step left = Key(Qt::Key_Left), right = Key(Qt::Key_Right);
        const Step shift_left = Key(Qt::Key_Left, shift), shift_right = Key(Qt::Key_Right, shift);
        const Step word_left = Key(Qt::Key_Left, ctrl), word_right = Key(Qt::Key_Right, ctrl);
        const Step backspace = Key(Qt::Key_Backspace), del = Key(Qt::Key_Delete);
        const Step home = Key(Qt::Key_Home), end = Key(Qt::Key_End);
        const auto times = [](int n, const Step& step) { return Script(n, step); };

        // Typing
        QTest::newRow("typing into an empty field") << "" << -1 << Script{Type("two words")};
        QTest::newRow("typing in the middle") << "abef" << 2 << Script{Type("cd"), right, Type("!")};
        QTest::newRow("typing over a selection") << "abcdef" << 1 << Script{shift_right, shift_right, Type("X"), Type("Y")};
        QTest::newRow("typing non-ASCII and a surrogate pair") << "" << -1 << Script{Type(u"ä€"_qs + kGrin + "z")};
        QTest::newRow("typing past the right edge scrolls") << "" << -1 << Script{Type(kLong)};
        QTest::newRow("typing at the start of a scrolled text") << kLong << 0 << Script{Type("abc"), end, home, Type("de")};

        // Cursor moves and selecting with Shift
        QTest::newRow("left and right") << "abcdef" << -1 << Script{left, left, left, right};
        QTest::newRow("right at the end, left at the start") << "ab" << -1 << Script{right, home, left};
        QTest::newRow("shift+left grows, shift+right shrinks") << "abcdef" << -1 << Script{shift_left, shift_left, shift_right};
        QTest::newRow("shift+arrows across the anchor") << "abcdef" << 3 << Script{shift_left, shift_right, shift_right, shift_right};
        QTest::newRow("home, end and selecting to them") << "abc def" << 3 << Script{home, end, Key(Qt::Key_Home, shift), Key(Qt::Key_End, shift), left};
        QTest::newRow("deleting the scrolled end of a text") << kLong << -1 << Script{Call([](auto* f) { f->setSelection(45, 9); }), del, Type("x")};
        QTest::newRow("home and end in a scrolled text") << kLong << 10 << Script{end, home, end, Key(Qt::Key_Home, shift)};
        QTest::newRow("left scrolls back through a long text") << kLong << -1 << times(70, left);
        // What the view shows after changes that leave the text narrower or
        // wider than one expects
        QTest::newRow("deleting a selection wider than what is left") << QStringLiteral("abcdefg ").repeated(12) + QStringLiteral("x").repeated(30) << 0 << Script{times(12, Key(Qt::Key_Right, ctrl | shift)) << backspace};
        QTest::newRow("a soft hyphen ending a text wider than the field") << kLong + u"\u00AD"_qs << -1 << Script{left, right, Click(150), Click(155), Click(158), end, left, Click(157)};
        QTest::newRow("a glyph taller than the font") << u"gO\u0309 \u022C"_qs << -1 << Script{left, Type("x"), home, Key(Qt::Key_End, shift)};

        // Word moves
        QTest::newRow("ctrl+right over words and punctuation") << kWords << 0 << times(10, word_right);
        QTest::newRow("ctrl+left over words and punctuation") << kWords << -1 << times(10, word_left);
        QTest::newRow("ctrl+shift+arrows select words") << kWords << 6 << Script{Key(Qt::Key_Right, ctrl | shift), Key(Qt::Key_Right, ctrl | shift), Key(Qt::Key_Left, ctrl | shift), Key(Qt::Key_Left, ctrl | shift), Key(Qt::Key_Left, ctrl | shift)};
        const QString symbols =
            QStringLiteral("a+b (c) \"d\" x_y 1.5e3 \\dir\\f ~t @u #v $w ?! ^&*");
        QTest::newRow("ctrl+right over symbols") << symbols << 0 << times(30, word_right);
        QTest::newRow("ctrl+left over symbols") << symbols << -1 << times(30, word_left);
        const QString foreign = u"naïve café, 東京タワー x\u00A0y \u3000z"_qs;
        QTest::newRow("ctrl+right over non-ASCII") << foreign << 0 << times(8, word_right);
        QTest::newRow("ctrl+left over non-ASCII") << foreign << -1 << times(8, word_left);
        const QString controls = u"ab\u0001cd\tef\u2028gh\uFFFCij\nkl"_qs;
        QTest::newRow("ctrl+right over control characters") << controls << 0 << times(8, word_right);
        QTest::newRow("ctrl+left over control characters") << controls << -1 << times(8, word_left);

        // Deleting
        QTest::newRow("backspace and delete") << "abcdef" << 3 << Script{backspace, del, backspace};
        QTest::newRow("backspace at the start, delete at the end") << "ab" << 0 << Script{backspace, end, del};
        QTest::newRow("backspace takes a selection") << "abcdef" << 1 << Script{shift_right, shift_right, backspace};
        QTest::newRow("delete takes a selection") << "abcdef" << 4 << Script{shift_left, shift_left, del};
        QTest::newRow("surrogate pairs") << "a" + kGrin + "b" + kGrin << -1 << Script{backspace, left, left, right, del, left, backspace};
        QTest::newRow("combining marks: moves") << u"e\u0301a\u0308\u0323x"_qs << -1 << Script{left, left, left, right, right};
        QTest::newRow("combining marks: backspace one mark at a time") << u"e\u0301a\u0308\u0323"_qs << -1 << times(4, backspace);
        QTest::newRow("combining marks: delete the whole cluster") << u"e\u0301a\u0308\u0323"_qs << 0 << Script{del, del};
        QTest::newRow("emoji sequence: moves") << "x" + kFamily + "y" << -1 << Script{left, left, left, right, right};
        QTest::newRow("emoji sequence: backspace") << "x" + kFamily << -1 << times(6, backspace);
        QTest::newRow("emoji sequence: delete") << "x" + kFamily + "y" << 1 << Script{del, del};
        QTest::newRow("flags") << kFlags + "z" << -1 << Script{left, left, left, del, backspace};
        QTest::newRow("a run of flags with one letter over") << kFlags.repeated(8) + kFlags.left(2) << -1 << Script{left, left, right, del, home, del};
        QTest::newRow("a letter with more accents than are looked at") << "e" + u"\u0301"_qs.repeated(64) + "x" << 0 << Script{del, Type("y"), end, left, left, backspace, left, del};
        QTest::newRow("skin tone and keycap") << kThumb + kKeycap << -1 << Script{left, left, right, backspace, home, del};
        QTest::newRow("hangul jamo") << u"\u1100\u1161\u11A8\u1100\u1161"_qs << -1 << Script{left, backspace, home, del};
        QTest::newRow("indic conjunct") << u"क्षि क"_qs << -1 << Script{left, left, left, right, del};
        QTest::newRow("line breaks shown as spaces") << "a\r\nb\nc" << -1 << Script{left, left, left, left, del, backspace};

        // Right-to-left text: laid out from the right, scrolled and clicked
        // in from there, with the arrows moving the way they point.
        const QString shalom = u"\u05E9\u05DC\u05D5\u05DD"_qs;
        const QString marhaban = u"\u0645\u0631\u062D\u0628\u0627 \u0628\u0643 \u0645\u0646"_qs;
        QTest::newRow("right to left: home") << shalom << -1 << Script{home};
        QTest::newRow("right to left: typing, and erasing to empty") << "" << -1 << Script{Type(shalom), backspace, backspace, backspace, backspace, Type("ab")};
        QTest::newRow("right to left: arrows and words") << marhaban << -1 << Script{left, left,  right,      word_right, word_left, home, right, shift_left, end,        Key(Qt::Key_Left, shift | ctrl)};
        QTest::newRow("right to left: longer than the field") << (shalom + u' ').repeated(12) << -1 << Script{home,      end,        left,          left,     right, Click(20), Click(120), Drag(100, 10), Type("x")};
        QTest::newRow("right to left: clicks and words in a long text") << (shalom + u' ').repeated(12) << 3 << Script{Click(20), Click(120), word_left, word_left, word_right, Drag(10, 150)};
        QTest::newRow("right to left with left-to-right words and numbers") << shalom + " abc 12 " + shalom << -1 << Script{home, left, left, left, left, left, left, Click(30), Click(60), Type("x")};

        // Deleting words
        QTest::newRow("ctrl+backspace") << "foo bar.baz  qux" << -1 << times(5, Key(Qt::Key_Backspace, ctrl));
        QTest::newRow("ctrl+delete") << "foo bar.baz  qux" << 0 << times(5, Key(Qt::Key_Delete, ctrl));

        // Select All
        QTest::newRow("ctrl+a, then typing") << "old text" << 2 << Script{Key(Qt::Key_A, ctrl), Type("n")};
        QTest::newRow("ctrl+a, then backspace") << "old text" << 2 << Script{Key(Qt::Key_A, ctrl), backspace};

        // Clicks; x counts from the field's left edge
        QTest::newRow("clicks across a short text") << "alpha beta gamma" << -1 << Script{Click(1),  Click(5),  Click(8),  Click(30), Click(31), Click(33), Click(60), Click(80), Click(155)};
        QTest::newRow("clicks in a scrolled text") << kLong << -1 << Script{Click(1), Click(80), Click(158), home, Click(80), Click(158)};
        QTest::newRow("shift+click") << kWords << -1 << Script{Click(20), Click(70, shift), Click(5, shift), Click(40)};
        QTest::newRow("double click on a word") << "alpha beta gamma" << -1 << Script{DoubleClick(45), DoubleClick(10)};
        QTest::newRow("double click on spaces and punctuation") << "alpha  beta.,gamma" << -1 << Script{DoubleClick(37), DoubleClick(64), DoubleClick(72), DoubleClick(150)};
        QTest::newRow("double click, then typing") << "alpha beta gamma" << -1 << Script{DoubleClick(45), Type("X")};
        QTest::newRow("triple click selects all") << kWords << -1 << Script{TripleClick(40)};
        QTest::newRow("drag to the right") << kWords << -1 << Script{Drag(10, 90)};
        QTest::newRow("drag to the left") << kWords << -1 << Script{Drag(90, 20)};
        QTest::newRow("drag past the right edge scrolls") << kLong << 0 << Script{Drag(10, 200)};

        // Dragging text in from elsewhere
        QTest::newRow("a drop inserts where it lands") << "alpha beta" << 2 << Script{Drop(35, "XY")};
        QTest::newRow("a drop replaces nothing of a selection") << "alpha beta" << 2 << Script{shift_right, shift_right, Drop(50, "XY")};
        QTest::newRow("a drag passing over moves the cursor") << "alpha beta" << 2 << Script{DragAcross(40)};

        // Input methods
        QTest::newRow("committed text") << "ab" << 1 << Script{InputMethod("", u"日本"_qs)};
        QTest::newRow("unfinished text is shown, not kept") << "ab" << 1 << Script{InputMethod(u"に"_qs, ""), InputMethod(u"にほ"_qs, ""), InputMethod("", u"日本"_qs)};
        QTest::newRow("an input method replaces the selection") << "abcd" << 1 << Script{shift_right, shift_right, InputMethod(u"に"_qs, "")};
        QTest::newRow("a commit replacing text before the cursor") << "abcd" << 3 << Script{InputMethod("", "X", -2, 2)};

        // The clipboard
        QTest::newRow("ctrl+c, ctrl+v") << "abcdef" << 1 << Script{SetClipboard(""),     shift_right, shift_right, Key(Qt::Key_C, ctrl), end,         Key(Qt::Key_V, ctrl)};
        QTest::newRow("ctrl+x") << "abcdef" << 1 << Script{SetClipboard(""), shift_right, Key(Qt::Key_X, ctrl), end, Key(Qt::Key_V, ctrl)};
        QTest::newRow("ctrl+insert, shift+insert, shift+delete") << "abcdef" << 1 << Script{SetClipboard(""),           shift_right, Key(Qt::Key_Insert, ctrl), Key(Qt::Key_Delete, shift), end,         Key(Qt::Key_Insert, shift)};
        QTest::newRow("pasting nothing over a selection") << "abcdef" << 1 << Script{SetClipboard(""), shift_right, Key(Qt::Key_V, ctrl)};
        QTest::newRow("pasting a line break") << "ab" << 1 << Script{SetClipboard("1\n2\t3"), Key(Qt::Key_V, ctrl), left};
        QTest::newRow("typing on the keypad") << "" << -1 << Script{Key(Qt::Key_5, Qt::KeypadModifier), Key(Qt::Key_Period, Qt::KeypadModifier), Key(Qt::Key_Home, Qt::KeypadModifier)};

        // Dragging the mouse out of the field
        QTest::newRow("a drag out below") << kWords << 8 << Script{DragOut(40, 60, 30)};
        QTest::newRow("a drag out above") << kWords << 8 << Script{DragOut(40, 60, -30)};
        QTest::newRow("a drag out to the left") << kWords << -1 << Script{DragOut(100, -20, 0)};

        // The programming interface
        QTest::newRow("setSelection forwards and backwards") << "abcdef" << 0 << Script{Call([](auto* f) { f->setSelection(1, 3); }), Call([](auto* f) { f->setSelection(5, -2); }), Call([](auto* f) { f->setSelection(4, 10); }), Call([](auto* f) { f->setSelection(2, 0); }), shift_right};
        QTest::newRow("setText, insert, clear") << "abcdef" << 2 << Script{Call([](auto* f) { f->insert(QStringLiteral("XY")); }), Call([](auto* f) { f->setText(QStringLiteral("new")); }), Call([](auto* f) { f->setCursorPosition(1); }), Call([](auto* f) { f->insert(QString()); }), Call([](auto* f) { f->clear(); })};
        QTest::newRow("selectAll, deselect, del, backspace") << "abcdef" << 2 << Script{Call([](auto* f) { f->selectAll(); }), Call([](auto* f) { f->deselect(); }), Call([](auto* f) { f->del(); }), Call([](auto* f) { f->backspace(); }), Call([](auto* f) { f->setSelection(0, 2); }), Call([](auto* f) { f->del(); })};
        QTest::newRow("setText to the same text") << "abcdef" << 2 << Script{Call([](auto* f) { f->setText(f->text()); })};
        QTest::newRow("setCursorPosition past the end is ignored, before the start is 0") << "abcdef" << 2 << Script{Call([](auto* f) { f->setCursorPosition(7); }), Call([](auto* f) { f->setCursorPosition(99); }), Call([](auto* f) { f->setCursorPosition(6); }), Call([](auto* f) { f->setCursorPosition(-1); })};
        QTest::newRow("setSelection from outside the text is ignored") << "abcdef" << 2 << Script{Call([](auto* f) { f->setSelection(-1, 3); }), Call([](auto* f) { f->setSelection(7, -2); }), Call([](auto* f) { f->setSelection(1, 2); }), Call([](auto* f) { f->setSelection(99, 1); })};
        QTest::newRow("setSelection past either end stops there") << "abcdef" << 2 << Script{Call([](auto* f) { f->setSelection(6, -99); }), Call([](auto* f) { f->setSelection(0, 99); }), Call([](auto* f) { f->setSelection(6, 0); })};

        // Changes of size and font
        QTest::newRow("narrower with the cursor at the end") << kLong << -1 << Script{Resize(90, FieldHeight()), Resize(kFieldWidth, FieldHeight())};
        QTest::newRow("narrower with the cursor at the start") << kLong << 0 << Script{Resize(60, FieldHeight()), end, Resize(200, FieldHeight())};
        QTest::newRow("taller and shorter") << "3.84" << -1 << Script{Resize(kFieldWidth, 40), Resize(kFieldWidth, 16)};
        QTest::newRow("a larger font") << kWords << 10 << Script{SetPointSize(14), end, SetPointSize(7)};

        // Focus
        const Step tab = Key(Qt::Key_Tab), backtab = Key(Qt::Key_Tab, shift);
        QTest::newRow("tab in selects all") << "some text" << 2 << Script{tab, tab, Type("x")};
        QTest::newRow("backtab in selects all") << "some text" << 2 << Script{backtab, backtab};
        QTest::newRow("a click in selects nothing") << "some text" << 2 << Script{tab, Click(30)};
        QTest::newRow("tab out deselects") << "some text" << 2 << Script{shift_right, tab};
        QTest::newRow("another window keeps the selection") << "some text" << 2 << Script{shift_right, ActivateOtherWindow()};
        QTest::newRow("a popup keeps the selection") << "some text" << 2 << Script{shift_right, OpenMenu()};
    }
    // clang-format on

    void behavesAsQLineEdit() {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(Script, script);
        CompareWithQLineEdit(text, cursor, script, QApplication::font());
    }

    // Texts long enough that the field lays out only a stretch of them
    // around the cursor, in a font of whole-pixel advances: there the
    // stretch puts each character at the pixel the whole text would. An
    // input method is told only the text around the cursor then
    // (hugeTextStaysEditable), where QLineEdit tells it all.
    // clang-format off
    void longTextBehavesAsQLineEdit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<Script>("script");
        QString words;
        while (words.size() < 20000) words += QStringLiteral("lorem ipsum, dolor sit amet. ");
        const QString numbers = QStringLiteral("0123456789").repeated(600);
        const auto ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
        const Step left = Key(Qt::Key_Left), right = Key(Qt::Key_Right);
        const Step home = Key(Qt::Key_Home), end = Key(Qt::Key_End);
        QTest::newRow("end, home, end") << words << 0 << Script{end, home, end, home};
        QTest::newRow("left from the end") << numbers << -1 << Script(40, left);
        QTest::newRow("right from the start") << numbers << 0 << Script(40, right);
        QTest::newRow("words from the middle") << words << 10000 << Script{Key(Qt::Key_Right, ctrl), Key(Qt::Key_Right, ctrl), Key(Qt::Key_Left, ctrl), Key(Qt::Key_Left, ctrl | shift)};
        QTest::newRow("typing and erasing in the middle") << words << 10000 << Script{Type("abc"), Key(Qt::Key_Backspace), Key(Qt::Key_Delete)};
        QTest::newRow("typing past the right edge in the middle") << words << 10000 << Script{Type("the quick brown fox jumps over")};
        QTest::newRow("clicks after scrolling") << words << 10000 << Script{Click(5), Click(80), Click(150), Drag(20, 120)};
        QTest::newRow("far beyond the stretch and back") << numbers << 3000 << Script{Key(Qt::Key_End, shift), Type("x"), home, Click(70)};
        QTest::newRow("a text growing past the limit") << QStringLiteral("ab ").repeated(1364) << -1 << Script{Type("xyz"), left, Type("q")};
        QTest::newRow("a text shrinking below the limit") << QStringLiteral("ab ").repeated(1366) << -1 << Script(6, Key(Qt::Key_Backspace));
        // Tab stops count from the text's start, wherever the stretch begins.
        const QString tabs = QStringLiteral("ab\tcd efg\t").repeated(800);
        QTest::newRow("tabs") << tabs << 5000 << Script{left, Type("x"), Click(70), end, left, Click(150), home};
        QTest::newRow("right to left") << u"\u05E9\u05DC\u05D5\u05DD "_qs.repeated(1200) << 3000 << Script{left, Type("x"),  Click(40), end, left, Click(150), home,      Key(Qt::Key_Left, ctrl)};
        QTest::newRow("a tab after a long run without one") << QStringLiteral("wxyz ").repeated(2000) + "\tab\tc" << -1 << Script{left, Click(60), Type("d"), Key(Qt::Key_Left, ctrl), Click(140)};
    }
    // clang-format on

    void longTextBehavesAsQLineEdit() {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(Script, script);
        QFont font = QApplication::font();
        font.setHintingPreference(QFont::PreferFullHinting);
        CompareWithQLineEdit(text, cursor, script, font, false);
    }

    // The same under the font's own hinting, where characters have
    // fractional widths: the stretch is drawn at the fraction of a pixel
    // the whole line has at its start.
    void longTextUnderDefaultHinting_data() { longTextBehavesAsQLineEdit_data(); }

    void longTextUnderDefaultHinting() {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(Script, script);
        CompareWithQLineEdit(text, cursor, script, QApplication::font(), false);
    }

    // Unfocused fields side by side in one window, as the calculator shows
    // them: the same frame, text, selection and scroll.
    // clang-format off
    void looksAsQLineEdit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("selection_start");
        QTest::addColumn<int>("selection_length");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("empty") << "" << 0 << 0 << 0 << true;
        QTest::newRow("a number") << "3.84" << -1 << 0 << 0 << true;
        QTest::newRow("a selection") << "alpha beta" << -1 << 2 << 5 << true;
        QTest::newRow("a backward selection") << "alpha beta" << -1 << 7 << -4 << true;
        QTest::newRow("scrolled to the end") << kLong << -1 << 0 << 0 << true;
        QTest::newRow("scrolled to a selection at the end") << kLong << -1 << 70 << 5 << true;
        QTest::newRow("disabled") << "3.84" << -1 << 1 << 2 << false;
        QTest::newRow("fallback fonts") << u"東京 क्षि ไทย "_qs + kGrin << -1 << 0 << 0 << true;
        QTest::newRow("control characters") << u"a\tb\u0001c\r\nd\u2028e"_qs << -1 << 0 << 0 << true;
        QTest::newRow("right to left") << u"\u05E9\u05DC\u05D5\u05DD 12"_qs << -1 << 1 << 2 << true;
    }
    // clang-format on

    void looksAsQLineEdit() {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(int, selection_start);
        QFETCH(int, selection_length);
        QFETCH(bool, enabled);
        QWidget window;
        window.resize(2 * kFieldWidth + 30, FieldHeight() + 20);
        auto* button = new QPushButton(QStringLiteral("Button"), &window);  // has the focus
        auto* line_edit = new QLineEdit(&window);
        auto* field = new TEdit(QString(), &window);
        line_edit->setGeometry(10, 10, kFieldWidth, FieldHeight());
        field->setGeometry(kFieldWidth + 20, 10, kFieldWidth, FieldHeight());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        line_edit->setText(text);
        field->setText(text);
        line_edit->repaint();
        if (cursor >= 0) {
            line_edit->setCursorPosition(cursor);
            field->setCursorPosition(cursor);
        }
        if (selection_length != 0) {
            line_edit->setSelection(selection_start, selection_length);
            field->setSelection(selection_start, selection_length);
        }
        line_edit->setEnabled(enabled);
        field->setEnabled(enabled);
        button->setFocus();
        QVERIFY(!field->hasFocus() && !line_edit->hasFocus());
        const QImage expected = line_edit->grab().toImage();
        const QImage seen = field->grab().toImage();
        QVERIFY2(seen == expected, Difference(seen, expected));
    }

    // The same menu entries, enabled alike, as the field's state changes.
    // clang-format off
    void contextMenuAsQLineEdit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Script>("script");
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("empty, nothing to paste") << "" << Script{} << "";
        QTest::newRow("text, something to paste") << "abc" << Script{} << "x";
        QTest::newRow("a selection") << "abc" << Script{Key(Qt::Key_Left, Qt::ShiftModifier)} << "";
        QTest::newRow("all selected") << "abc" << Script{Key(Qt::Key_A, Qt::ControlModifier)} << "";
        QTest::newRow("after an edit") << "abc" << Script{Type("d")} << "";
        QTest::newRow("after an undo") << "abc" << Script{Type("d"), Key(Qt::Key_Z, Qt::ControlModifier)} << "";
    }
    // clang-format on

    void contextMenuAsQLineEdit() {
        QFETCH(QString, text);
        QFETCH(Script, script);
        QFETCH(QString, clipboard);
        QGuiApplication::clipboard()->setText(clipboard);
        QStringList expected;
        {
            FieldWindow<QLineEdit> w(text, -1);
            for (const Step& step : script) step.act(w.field);
            std::unique_ptr<QMenu> menu(w.field->createStandardContextMenu());
            expected = Entries(menu.get());
        }
        FieldWindow<TEdit> w(text, -1);
        for (const Step& step : script) step.act(w.field);
        QContextMenuEvent event(QContextMenuEvent::Mouse, At(w.field, 20),
                                w.field->mapToGlobal(At(w.field, 20)));
        QApplication::sendEvent(w.field, &event);
        auto* menu = w.field->findChild<QMenu*>();
        QVERIFY(menu);
        QCOMPARE(Entries(menu), expected);
        menu->close();
    }

    // The menu's entries act on the field.
    void contextMenuActs() {
        FieldWindow<TEdit> w(QStringLiteral("alpha beta"), -1);
        QGuiApplication::clipboard()->clear();
        QContextMenuEvent event(QContextMenuEvent::Mouse, At(w.field, 20),
                                w.field->mapToGlobal(At(w.field, 20)));
        const auto trigger = [&](const QString& entry) {
            QApplication::sendEvent(w.field, &event);
            QMenu* menu = w.field->findChild<QMenu*>();
            QVERIFY(menu);
            for (QAction* action : menu->actions()) {
                if (action->text().section(u'\t', 0, 0) == entry) action->trigger();
            }
            menu->close();
            delete menu;
        };
        trigger(QStringLiteral("Select All"));
        QCOMPARE(w.field->selectedText(), QStringLiteral("alpha beta"));
        trigger(QStringLiteral("&Copy"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("alpha beta"));
        trigger(QStringLiteral("Delete"));
        QCOMPARE(w.field->text(), QString());
        trigger(QStringLiteral("&Paste"));
        QCOMPARE(w.field->text(), QStringLiteral("alpha beta"));
        trigger(QStringLiteral("&Undo"));
        QCOMPARE(w.field->text(), QString());
        trigger(QStringLiteral("&Redo"));
        QCOMPARE(w.field->text(), QStringLiteral("alpha beta"));
        w.field->setSelection(0, 6);
        trigger(QStringLiteral("Cu&t"));
        QCOMPARE(w.field->text(), QStringLiteral("beta"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("alpha "));
    }

    // Left and Right end a selection at its edge, as X11 desktops do. (The
    // test platform's Windows key bindings make QLineEdit move from the
    // cursor instead, so this is not compared with it.)
    // clang-format off
    void arrowsEndASelectionAtItsEdge_data() {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        QTest::newRow("right, cursor at the end") << 1 << 4 << int(Qt::Key_Right) << 4;
        QTest::newRow("right, cursor at the start") << 4 << 1 << int(Qt::Key_Right) << 4;
        QTest::newRow("left, cursor at the end") << 1 << 4 << int(Qt::Key_Left) << 1;
        QTest::newRow("left, cursor at the start") << 4 << 1 << int(Qt::Key_Left) << 1;
    }
    // clang-format on

    void arrowsEndASelectionAtItsEdge() {
        QFETCH(int, anchor);
        QFETCH(int, cursor);
        QFETCH(int, key);
        QFETCH(int, expected);
        FieldWindow<TEdit> w(QStringLiteral("abcdef"), -1);
        w.field->setSelection(anchor, cursor - anchor);
        QTest::keyClick(w.field, Qt::Key(key));
        QCOMPARE(w.field->cursorPosition(), expected);
        QVERIFY(!w.field->hasSelectedText());
    }

    // With a selection, deleting a word deletes the selection alone, as
    // Backspace and Delete do. (Qt 6.4's QLineEdit first extends the
    // selection by a word from the cursor; later Qt versions no longer do.)
    // clang-format off
    void wordDeletionTakesJustTheSelection_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("ctrl+backspace") << int(Qt::Key_Backspace) << int(Qt::ControlModifier);
        QTest::newRow("ctrl+shift+backspace") << int(Qt::Key_Backspace) << int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("ctrl+delete") << int(Qt::Key_Delete) << int(Qt::ControlModifier);
    }
    // clang-format on

    void wordDeletionTakesJustTheSelection() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        FieldWindow<TEdit> w(QStringLiteral("foo bar baz"), -1);
        w.field->setSelection(11, -2);
        QTest::keyClick(w.field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(w.field->text(), QStringLiteral("foo bar b"));
        QCOMPARE(w.field->cursorPosition(), 9);
    }

    // Undo and redo take back and bring back the same steps as QLineEdit's,
    // with the same cursor and selection after each (see FieldText for the
    // rule). The rows named U1 to U7 are where the field used to differ.
    // clang-format off
    void undoSteps_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<Script>("script");
        const auto shift = Qt::ShiftModifier;
        const auto ctrl = Qt::ControlModifier;
        const Step undo = Undo(), redo = Redo();
        const Step left = Key(Qt::Key_Left), home = Key(Qt::Key_Home), end = Key(Qt::Key_End);
        const Step shift_right = Key(Qt::Key_Right, shift), shift_left = Key(Qt::Key_Left, shift);
        const Step backspace = Key(Qt::Key_Backspace), del = Key(Qt::Key_Delete);
        const Step word_backspace = Key(Qt::Key_Backspace, ctrl);
        const Step paste = Key(Qt::Key_V, ctrl), cut = Key(Qt::Key_X, ctrl);

        QTest::newRow("typing is one step") << "" << -1 << Script{Type("abc def"), undo, redo, undo};
        QTest::newRow("a cursor move splits typing") << "" << -1 << Script{Type("ab"), left, Type("c"), undo, undo, redo, redo};
        QTest::newRow("backspaces are one step") << "abcdef" << -1 << Script{Type("g"), backspace, backspace, undo, undo, redo, redo};
        QTest::newRow("deletes are one step") << "abcdef" << 1 << Script{del, del, undo, redo};
        const Script paste_between_typing{
            SetClipboard("XY"), Type("c"), paste, Type("d"), undo, undo, undo, redo, redo, redo};
        QTest::newRow("a paste is a step of its own") << "ab" << 1 << paste_between_typing;
        QTest::newRow("typing over a selection brings it back on undo") << "abcdef" << 1 << Script{shift_right, shift_right, Type("XY"), undo, redo};
        const Script paste_over_selection{
            SetClipboard("XY"), shift_right, shift_right, paste, Type("z"), undo, undo, redo, redo};
        QTest::newRow("a paste over a selection, then typing") << "abcdef" << 1 << paste_over_selection;
        QTest::newRow("ctrl+a, then typing") << "ab" << -1 << Script{Type("x"), Key(Qt::Key_A, ctrl), Type("y"), undo, undo};
        QTest::newRow("a double click, then typing") << "alpha beta" << -1 << Script{DoubleClick(45), Type("X"), undo, redo};
        QTest::newRow("redo puts the cursor one into the next step") << "" << -1 << Script{Type("ab"), home, Type("c"), undo, undo, redo, redo};
        QTest::newRow("typing after an undo joins what is left of the step") << "ab" << -1 << Script{Type("xx"), backspace, undo, Type("y"), undo};
        const Step no_move = Call([](auto* f) { f->setSelection(0, 0); });
        QTest::newRow("setSelection does not split typing") << "" << -1 << Script{Type("ab"), no_move, Type("c"), undo};
        QTest::newRow("a new edit ends redo") << "ab" << -1 << Script{Type("c"), undo, Type("d"), redo, undo};
        QTest::newRow("nothing to undo") << "abc" << -1 << Script{undo, redo};

        QTest::newRow("U1: undoing ctrl+backspace selects the word again") << "foo bar" << -1 << Script{word_backspace, undo, redo, undo};
        QTest::newRow("U2: backspace over a selection, then typing, is one step") << "abc" << -1 << Script{Key(Qt::Key_Home, shift), backspace, Type("x"), undo, redo};
        QTest::newRow("U2: ctrl+x, then typing") << "abc" << 2 << Script{SetClipboard(""), shift_right, cut, Type("x"), undo, redo};
        const Step shift_delete = Key(Qt::Key_Delete, shift);
        QTest::newRow("U2: shift+delete, then typing") << "abc" << 2 << Script{SetClipboard(""), shift_right, shift_delete, Type("x"), undo, redo};
        QTest::newRow("U2: a word deletion, then typing") << "foo bar" << -1 << Script{word_backspace, Type("baz"), undo, redo};
        QTest::newRow("U2: an input-method commit over a selection") << "abcd" << 1 << Script{shift_right, shift_right, InputMethod("", "X"), undo, redo};
        const Step select_word = Key(Qt::Key_Left, ctrl | shift);
        QTest::newRow("U2: a cut, then a drop where the cursor is") << "abc def" << -1 << Script{SetClipboard(""), select_word,     cut, Drop(150, "XY"),  AfterDrop(undo), AfterDrop(redo)};
        QTest::newRow("U3: backspace, then delete, are two steps") << "abcdef" << 3 << Script{backspace, del, undo, undo, redo, redo};
        QTest::newRow("U4: end at the end does not split typing") << "" << -1 << Script{Type("ab"), end, Type("c"), undo, redo};
        QTest::newRow("U4: nor does shift+end at the end") << "" << -1 << Script{Type("ab"), Key(Qt::Key_End, shift), Type("c"), undo};
        QTest::newRow("U4: nor a click on the cursor") << "" << -1 << Script{Type("ab"), Click(150), Type("c"), undo};
        const Step insert = Call([](auto* f) { f->insert(QStringLiteral("XY")); });
        QTest::newRow("U5: insert() joins typing") << "" << -1 << Script{Type("ab"), insert, Type("c"), undo, redo};
        QTest::newRow("U5: a drop where the cursor is joins typing") << "" << -1 << Script{Type("ab"), Drop(150, "XY"), AfterDrop(Type("c")), AfterDrop(undo), AfterDrop(redo)};
        QTest::newRow("U5: a drop elsewhere is a step of its own") << "ab" << -1 << Script{Type("c"),       Drop(3, "XY"),   AfterDrop(Type("d")), AfterDrop(undo), AfterDrop(undo), AfterDrop(redo)};
        QTest::newRow("U6: undoing an input-method replacement") << "abcd" << 3 << Script{InputMethod("", "XY", -3, 3), undo, redo};
        QTest::newRow("U6: undoing a replacement of the whole text") << "abc" << 3 << Script{InputMethod("", "X", -3, 3), undo, redo};
        const Step clear = Call([](auto* f) { f->clear(); });
        QTest::newRow("U7: clear() can be undone") << "abcdef" << 2 << Script{clear, undo, redo, undo, shift_right, undo};
    }
    // clang-format on

    void undoSteps() {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(Script, script);
        CompareWithQLineEdit(text, cursor, script, QApplication::font());
    }

    // Keys the field acts on reach it even where the window has a shortcut
    // on them; the keys it has no use for reach the window.
    // clang-format off
    void windowShortcutsAndTheField_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("field_takes_it");
        const int none = Qt::NoModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << true;
        QTest::newRow("delete") << int(Qt::Key_Delete) << none << true;
        QTest::newRow("left") << int(Qt::Key_Left) << none << true;
        QTest::newRow("shift+home") << int(Qt::Key_Home) << shift << true;
        QTest::newRow("end") << int(Qt::Key_End) << none << true;
        QTest::newRow("ctrl+z") << int(Qt::Key_Z) << ctrl << true;
        QTest::newRow("ctrl+a") << int(Qt::Key_A) << ctrl << true;
        QTest::newRow("ctrl+c") << int(Qt::Key_C) << ctrl << true;
        QTest::newRow("ctrl+backspace") << int(Qt::Key_Backspace) << ctrl << true;
        QTest::newRow("a letter") << int(Qt::Key_Q) << none << true;
        QTest::newRow("space") << int(Qt::Key_Space) << none << true;
        QTest::newRow("return") << int(Qt::Key_Return) << none << false;
        QTest::newRow("escape") << int(Qt::Key_Escape) << none << false;
        QTest::newRow("up") << int(Qt::Key_Up) << none << false;
        QTest::newRow("f2") << int(Qt::Key_F2) << none << false;
        QTest::newRow("ctrl+q") << int(Qt::Key_Q) << ctrl << false;
    }
    // clang-format on

    void windowShortcutsAndTheField() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, field_takes_it);
        FieldWindow<TEdit> w(QStringLiteral("abc def"), 3);
        QShortcut shortcut(
            QKeySequence(QKeyCombination(Qt::KeyboardModifiers(modifiers), Qt::Key(key))),
            &w.window);
        QSignalSpy fired(&shortcut, &QShortcut::activated);
        QTest::keyClick(w.field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(fired.count(), field_takes_it ? 0 : 1);
    }

    // ---------------------------------------------------------------- 16 MB

    // A pasted text of 16 MB: every editing operation works on it, the
    // cursor stays in view, and undo takes the paste back in one step.
    void hugeTextStaysEditable() {
        QString huge;
        huge.reserve(kHugeSize);
        while (huge.size() < kHugeSize) huge += QStringLiteral("0123456789 ");
        huge.truncate(kHugeSize);
        FieldWindow<TEdit> w(QStringLiteral("ab"), 1);
        TEdit* field = w.field;
        QGuiApplication::clipboard()->setText(huge);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        const int size = kHugeSize + 2;
        QCOMPARE(field->text().size(), size);
        QCOMPARE(field->cursorPosition(), 1 + kHugeSize);
        QVERIFY(CursorInView(field));

        QTest::keyClick(field, Qt::Key_End);
        QCOMPARE(field->cursorPosition(), size);
        QVERIFY(CursorInView(field));
        // The view ends at the text's end: a click near the right edge
        // lands a few characters before it.
        const int near_end = field->positionAt(QPoint(field->width() - 8, field->height() / 2));
        QVERIFY2(near_end > size - 4 && near_end <= size, QByteArray::number(size - near_end));
        QVERIFY(field->positionAt(QPoint(10, field->height() / 2)) > size - 60);

        Type("yz").act(field);
        QVERIFY(field->text().endsWith(huge.right(3) + "byz"));
        QTest::keyClick(field, Qt::Key_Backspace);
        QVERIFY(field->text().endsWith(huge.right(3) + "by"));
        QTest::keyClick(field, Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(field->cursorPosition(), field->text().lastIndexOf(u' ') + 1);
        QVERIFY(CursorInView(field));

        QTest::keyClick(field, Qt::Key_Home);
        QCOMPARE(field->cursorPosition(), 0);
        QVERIFY(CursorInView(field));
        QCOMPARE(field->positionAt(QPoint(0, field->height() / 2)), 0);
        Type("x").act(field);
        QVERIFY(field->text().startsWith(QStringLiteral("xa0123")));
        QTest::keyClick(field, Qt::Key_Delete);
        QVERIFY(field->text().startsWith(QStringLiteral("x0123")));

        const int middle = size / 2;
        field->setCursorPosition(middle);
        QVERIFY(CursorInView(field));
        Type("mid").act(field);
        QCOMPARE(field->text().mid(middle, 3), QStringLiteral("mid"));
        QCOMPARE(field->cursorPosition(), middle + 3);
        QVERIFY(CursorInView(field));
        // An input method is told the text around the cursor, consistently.
        const QString around = field->inputMethodQuery(Qt::ImSurroundingText).toString();
        const int at = field->inputMethodQuery(Qt::ImCursorPosition).toInt();
        QVERIFY(around.size() < 10000 && at > 0 && at < around.size());
        QCOMPARE(around, field->text().mid(middle + 3 - at, around.size()));
        QCOMPARE(field->inputMethodQuery(Qt::ImTextBeforeCursor).toString(), around.left(at));
        QVERIFY(
            around.mid(at).startsWith(field->inputMethodQuery(Qt::ImTextAfterCursor).toString()));
        QCOMPARE(field->inputMethodQuery(Qt::ImAbsolutePosition).toInt(), middle + 3);
        QCOMPARE(field->inputMethodQuery(Qt::ImAnchorPosition).toInt(), at);
        QTest::keyClick(field, Qt::Key_Right, Qt::ControlModifier);
        QVERIFY(CursorInView(field));
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, At(field, 40));
        QVERIFY(std::abs(field->cursorPosition() - middle) < 40);

        // Selecting all of it from the end, and copying it.
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClick(field, Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(field->selectedText().size(), field->text().size());
        QVERIFY(CursorInView(field));
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), field->text());

        // Undo takes back each edit, the paste last and in one step.
        int undos = 0;
        while (field->isUndoAvailable() && undos < 20) {
            QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
            ++undos;
        }
        QCOMPARE(field->text(), QStringLiteral("ab"));
        QCOMPARE(undos, 6);  // typed "yz", Backspace, "x", Delete, "mid", the paste
        QCOMPARE(field->cursorPosition(), 1);
        QTest::keySequence(field, QKeySequence(QKeySequence::Redo));
        QCOMPARE(field->text().size(), size);
    }

    // A huge right-to-left text starts at the right, and its ends and
    // middle are reached and edited as those of a short one.
    void hugeRightToLeftTextStaysEditable() {
        const QString huge = u"\u05E9\u05DC\u05D5\u05DD "_qs.repeated(kHugeSize / 5);
        FieldWindow<TEdit> w(huge, 0);
        TEdit* field = w.field;
        const int size = int(huge.size());
        const auto x_of_cursor = [&] { return field->cursorRect().x() + 5; };
        QVERIFY(CursorInView(field));
        QVERIFY(x_of_cursor() > field->width() / 2);
        QCOMPARE(field->positionAt(QPoint(field->width() - 4, field->height() / 2)), 0);

        QTest::keyClick(field, Qt::Key_End);
        QCOMPARE(field->cursorPosition(), size);
        QVERIFY(CursorInView(field));
        QVERIFY(x_of_cursor() < field->width() / 2);
        Type("x").act(field);
        QVERIFY(field->text().endsWith(u"\u05DD x"_qs));

        field->setCursorPosition(size / 2);
        QVERIFY(CursorInView(field));
        // Left moves on through the text, so the cursor goes left.
        const int before = x_of_cursor();
        QTest::keyClick(field, Qt::Key_Left);
        QCOMPARE(field->cursorPosition(), size / 2 + 1);
        QVERIFY(x_of_cursor() < before);
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, At(field, 40));
        QVERIFY(std::abs(field->cursorPosition() - size / 2) < 40);
        QVERIFY(CursorInView(field));
    }

    // At either end of a huge text the field shows what a QLineEdit holding
    // only the last (or first) few hundred characters shows.
    // clang-format off
    void hugeTextLooksAsItsEnds_data() {
        QTest::addColumn<bool>("at_end");
        QTest::newRow("end") << true;
        QTest::newRow("start") << false;
    }
    // clang-format on

    void hugeTextLooksAsItsEnds() {
        QFETCH(bool, at_end);
        QString huge;
        while (huge.size() < kHugeSize) huge += QStringLiteral("0123456789 ");
        const QString part = at_end ? huge.right(550) : huge.left(550);
        // Whole pixels for every character: the same characters stand at
        // the same pixels whatever text comes before them.
        QFont font = QApplication::font();
        font.setHintingPreference(QFont::PreferFullHinting);
        // With the cursor, then without it once the focus has left.
        const auto pictures = [&](auto* field) {
            if (!at_end) field->setCursorPosition(0);
            field->repaint();
            const QImage focused = field->grab().toImage();
            QTest::keyClick(field, Qt::Key_Tab);
            return std::pair(focused, field->grab().toImage());
        };
        std::pair<QImage, QImage> expected;
        {
            FieldWindow<QLineEdit> w(QString(), -1);
            w.field->setFont(font);
            w.field->setText(part);
            expected = pictures(w.field);
        }
        FieldWindow<TEdit> w(QString(), -1);
        w.field->setFont(font);
        w.field->setText(huge);
        const std::pair<QImage, QImage> seen = pictures(w.field);
        QVERIFY2(seen.first == expected.first, Difference(seen.first, expected.first));
        QVERIFY2(seen.second == expected.second, Difference(seen.second, expected.second));
    }

private:
    static constexpr int kHugeSize = 16 * 1024 * 1024;

    // After every step: text, cursor, selection, where the cursor is
    // drawn, and the field's picture.
    // An input method is told the whole text only when it is short (see
    // longTextBehavesAsQLineEdit).
    static void CompareWithQLineEdit(const QString& text, int cursor, const Script& script,
                                     const QFont& font, bool same_input_method = true) {
        const QList<FieldState> expected = Run<QLineEdit>(text, cursor, script, font);
        const QList<FieldState> seen = Run<TEdit>(text, cursor, script, font);
        QCOMPARE(expected.size(), script.size());
        QCOMPARE(seen.size(), script.size());
        for (int i = 0; i < script.size(); ++i) {
            const QByteArray step = "after step " + QByteArray::number(i + 1);
            QVERIFY2(seen[i].text == expected[i].text, step);
            QVERIFY2(seen[i].cursor == expected[i].cursor,
                     step + ": cursor " + QByteArray::number(seen[i].cursor) + ", QLineEdit's " +
                         QByteArray::number(expected[i].cursor));
            QVERIFY2(seen[i].has_selection == expected[i].has_selection, step);
            QVERIFY2(
                seen[i].selected == expected[i].selected,
                step + ": " + seen[i].selected.toUtf8() + " | " + expected[i].selected.toUtf8());
            QVERIFY2(seen[i].selection_start == expected[i].selection_start, step);
            QVERIFY2(seen[i].cursor_rect == expected[i].cursor_rect,
                     step + ": cursor rectangle " + QDebug::toString(seen[i].cursor_rect).toUtf8() +
                         ", QLineEdit's " + QDebug::toString(expected[i].cursor_rect).toUtf8());
            QVERIFY2(seen[i].undo_available == expected[i].undo_available, step + ": undo");
            QVERIFY2(seen[i].redo_available == expected[i].redo_available, step + ": redo");
            for (int q = 0; same_input_method && q < seen[i].input_method.size(); ++q) {
                QVERIFY2(seen[i].input_method[q] == expected[i].input_method[q],
                         step + ": input method query " + QByteArray::number(q) + ": " +
                             QDebug::toString(seen[i].input_method[q]).toUtf8() + " | " +
                             QDebug::toString(expected[i].input_method[q]).toUtf8());
            }
            if (!script[i].same_picture) continue;
            QVERIFY2(seen[i].image == expected[i].image,
                     step + ": " + Difference(seen[i].image, expected[i].image));
        }
    }

    // The cursor's line is inside the field.
    static bool CursorInView(TEdit* field) {
        const QRect cursor = field->cursorRect();
        const int x = cursor.x() + 5;
        return x >= 2 && x <= field->width() - 3 &&
               field->rect().contains(QPoint(x, cursor.center().y()));
    }

    // A menu's entries as text, "-" for a separator, disabled ones marked.
    static QStringList Entries(QMenu* menu) {
        QStringList entries;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) {
                entries << QStringLiteral("-");
            } else {
                entries << action->text() + (action->isEnabled() ? "" : " (disabled)");
            }
        }
        return entries;
    }
};

QTEST_MAIN(TEditTests)
#include "tedit_tests.moc"
