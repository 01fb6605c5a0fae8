// What screen readers are told about the window: roles and names of the
// window and its controls, the log's description, nothing hidden in the
// tree, and the text, caret, selection and edits of the log and the fields
// through their accessibility interfaces.
#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include "field/tedit.h"
#include "tests/support/form_fixture.h"
#include "window/main_window.h"

using test_support::kPrompt;

// The roles table stores QAccessible::Role in a test data column, which needs the type known to
// Qt's meta-type system. The macro has to stand at global scope and ahead of the first addColumn
// or QFETCH that uses the type.
Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

// Qt keeps the interface it hands out in its own cache and owns it, so callers use the pointer and
// never delete it.
QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// These four helpers go through Form1 at each call instead of keeping a pointer, so the form must
// exist before any of them is used.
QAccessibleInterface* Log() { return Accessible(Form1->Memo1); }
QAccessibleTextInterface* LogText() { return Log()->textInterface(); }
QAccessibleInterface* Field() { return Accessible(Form1->Edit1); }
QAccessibleTextInterface* FieldTextInterface() { return Field()->textInterface(); }

// Every node below `node` that a screen reader would find hidden.
QStringList HiddenNodes(QAccessibleInterface* node) {
    // The walk is depth first and tests only the children, so the starting node's own state is
    // never reported. A node without children gives an empty list.
    QStringList hidden;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child->state().invisible) {
            hidden << QStringLiteral("%1 (%2)").arg(child->object()->metaObject()->className(),
                                                    child->object()->objectName());
        }
        // The walk goes on below a hidden child too, so its hidden descendants get entries of
        // their own.
        hidden << HiddenNodes(child);
    }
    return hidden;
}

// A reader's edit of `editor`'s text: "insert" `text` at `start`, "replace"
// or "delete" the range from `start` to `end`, or set the "value".
void EditAsReader(QAccessibleInterface* editor, const QString& operation, int start, int end,
                  const QString& text) {
    // Each operation uses only some of the arguments: "insert" ignores `end`, "delete" ignores
    // `text`, and setting the value ignores both offsets. The last branch takes every operation
    // that is not one of the three names, so a misspelt name in a data row would set the value.
    QAccessibleEditableTextInterface* editable = editor->editableTextInterface();
    if (operation == u"insert") {
        editable->insertText(start, text);
    } else if (operation == u"replace") {
        editable->replaceText(start, end, text);
    } else if (operation == u"delete") {
        editable->deleteText(start, end);
    } else {
        // The whole value is set through the general interface, not the editable text one, so this
        // branch drives a different entry point from the other three.
        editor->setText(QAccessible::Value, text);
    }
}

}  // namespace

// Each private slot is a test that Qt Test finds through the meta-object, and a slot ending in
// _data supplies the rows for the slot of the same name. Most tests change one side, widget or
// accessibility interface, and read the result from the other, so an interface that only agreed
// with itself would not pass. Offsets count QString characters from 0, and the end of a range is
// exclusive.
class AccessibilityTests : public test_support::FormTest {
    Q_OBJECT

private slots:
    // clang-format off
    void controlsHaveTheirRolesAndNames_data() {
        // Rows stream their values in the order of these columns and with exactly these types,
        // while QFETCH finds them by name. A changed column therefore needs the same change in
        // each row and in the test slot.
        QTest::addColumn<QString>("object");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("the window, by its caption") << "Form1" << QAccessible::Window << "Form1";
        QTest::newRow("first label") << "Label1" << QAccessible::StaticText << "カイジジョウ = ";
        // The label is read with its trailing " = ", while the field it names is expected without
        // it: "カイジジョウ = " becomes "カイジジョウ".
        QTest::newRow("first field, by its label") << "Edit1" << QAccessible::EditableText << "カイジジョウ";
        QTest::newRow("second label") << "Label2" << QAccessible::StaticText << "ジュウド = ";
        QTest::newRow("second field, by its label") << "Edit2" << QAccessible::EditableText << "ジュウド";
        QTest::newRow("the log") << "Memo1" << QAccessible::EditableText << "計算結果";
        QTest::newRow("Calc") << "CalcButton" << QAccessible::Button << "Calc";
        QTest::newRow("Close") << "Button2" << QAccessible::Button << "Close";
    }
    // clang-format on
    void controlsHaveTheirRolesAndNames() {
        QFETCH(QString, object);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        // findChild searches only below the form, so the row for the form itself has to be matched
        // by its object name first.
        QObject* found = object == Form1->objectName() ? Form1 : Form1->findChild<QObject*>(object);
        QVERIFY(found != nullptr);
        QAccessibleInterface* accessible = Accessible(found);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), role);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }

    void fieldsAreLabelledByTheirLabels() {
        const QList<std::pair<TEdit*, QLabel*>> pairs = {{Form1->Edit1, Form1->Label1},
                                                         {Form1->Edit2, Form1->Label2}};
        for (const auto& [field, label] : pairs) {
            // Qt names the relation from the other side: the label is the
            // field's Label.
            const auto relations = Accessible(field)->relations(QAccessible::Label);
            // Checking for exactly one relation also guards the next line, as first() needs a list
            // that is not empty. Each entry pairs an interface with its relation, hence the second
            // `first`.
            QCOMPARE(relations.size(), 1);
            QCOMPARE(relations.first().first->object(), label);
        }
    }

    void logSaysItHoldsTheResults() {
        QCOMPARE(Log()->text(QAccessible::Description),
                 QStringLiteral("「Calc」ボタンを押すたびに計算結果が一行ずつ追加されます"));
        // The state is a copy taken at this moment and does not follow later changes of the
        // widget. Editable and read-only are separate flags, so both are checked.
        const QAccessible::State state = Log()->state();
        QVERIFY(state.multiLine);
        QVERIFY(state.editable);
        QVERIFY(!state.readOnly);
    }

    // The log never shows scroll bars; neither does the window at its own
    // size. A reader must not announce them.
    void nothingHiddenIsInTheTree() {
        QCOMPARE(Log()->childCount(), 0);
        // The check above allows the log no children at all, visible or not. This one covers the
        // whole window but objects only to nodes marked invisible, and the joined list names each
        // of them on failure.
        const QStringList hidden = HiddenNodes(Accessible(Form1));
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(u", ")));
    }

    // The error box keeps Qt's own role: only plain top-level widgets are
    // made windows.
    void messageBoxIsNoPlainWindow() {
        // The box is only constructed, never shown, as its role can be asked for without opening
        // it and blocking the test.
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Chisq-test"), QStringLiteral("x"));
        QVERIFY(Accessible(&box)->role() != QAccessible::Window);
    }

    void logTextFollowsTheWidget() {
        Form1->Edit1->setText(QStringLiteral("3.841459"));
        Form1->Edit2->setText(QStringLiteral("1"));
        // The click is delivered before mouseClick returns, so the log can be read straight away
        // without waiting.
        QTest::mouseClick(Form1->CalcButton, Qt::LeftButton);
        const QString shown = Form1->Memo1->toPlainText();
        QCOMPARE(shown,
                 kPrompt + QStringLiteral("\nProb(カイジジョウ <=3.8415) =0.950     df = 1\n"));

        QAccessibleTextInterface* text = LogText();
        QVERIFY(text != nullptr);
        QCOMPARE(text->characterCount(), shown.size());
        QCOMPARE(text->text(0, text->characterCount()), shown);
        // The offset skips the prompt and its line break, and the exclusive end four further on
        // takes exactly the letters of "Prob".
        QCOMPARE(text->text(kPrompt.size() + 1, kPrompt.size() + 5), QStringLiteral("Prob"));
        QCOMPARE(Log()->text(QAccessible::Value), shown);
        // The caret stands after the appended line, as on screen.
        QCOMPARE(text->cursorPosition(), shown.size());
    }

    void caretAndSelectionGoBothWays() {
        QAccessibleTextInterface* text = LogText();
        QPlainTextEdit* log = Form1->Memo1;
        // The first argument is the index of the selection, the others its start and exclusive
        // end: 2 to 6 covers four characters, which is mid(2, 4) of the prompt.
        text->setSelection(0, 2, 6);
        QCOMPARE(log->textCursor().selectedText(), kPrompt.mid(2, 4));
        QCOMPARE(text->selectionCount(), 1);
        // Starting at -1 makes sure that offsets left unwritten by selection() cannot pass for the
        // expected ones.
        int start = -1, end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(2, 6));

        // An end of -1 means the end of the text, as in the field.
        text->setSelection(0, 2, -1);
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(2, text->characterCount()));

        text->removeSelection(0);
        QCOMPARE(text->selectionCount(), 0);
        QVERIFY(!log->textCursor().hasSelection());

        text->setCursorPosition(3);
        QCOMPARE(log->textCursor().position(), 3);
        // Beyond the end: the caret stops at the end.
        text->setCursorPosition(100000);
        QCOMPARE(log->textCursor().position(), text->characterCount());
    }

    void editsReachTheLogUnlessItIsReadOnly() {
        QAccessibleEditableTextInterface* editable = Log()->editableTextInterface();
        QVERIFY(editable != nullptr);
        QPlainTextEdit* log = Form1->Memo1;
        // The log starts as the prompt and a line break, so this offset is the start of the empty
        // second line. It is taken once, before the edits, and stays valid because they all happen
        // at or just before it.
        const int end = LogText()->characterCount();
        editable->insertText(end, QStringLiteral("note"));
        QCOMPARE(log->toPlainText(), kPrompt + QStringLiteral("\nnote"));
        editable->replaceText(end, end + 4, QStringLiteral("memo"));
        QCOMPARE(log->toPlainText(), kPrompt + QStringLiteral("\nmemo"));
        // Starting one character earlier takes the line break along with the four letters of
        // "memo", which leaves the bare prompt.
        editable->deleteText(end - 1, end + 4);
        QCOMPARE(log->toPlainText(), kPrompt);

        log->setReadOnly(true);
        // The state is asked for again after the change, since a copy taken earlier would still
        // say editable.
        QVERIFY(Log()->state().readOnly);
        QVERIFY(!Log()->state().editable);
        // The interface pointer was obtained while the log was still editable, so the refusal has
        // to come at the time of the edit.
        editable->insertText(0, QStringLiteral("x"));
        QCOMPARE(log->toPlainText(), kPrompt);
    }

    // The log takes a reader's edits as the field does: an end of -1 is the
    // end of the text, and each edit, setting the value too, is one step
    // the user can undo.
    // clang-format off
    void logEditsThroughTheInterfaceCanBeUndone_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        // In "ab\ncd" the line break is one character at offset 2, so the range 1 to 4 removes b,
        // the break and c, and leaves a and d around the x.
        QTest::newRow("replace a range") << "replace" << 1 << 4 << "x" << "axd";
        QTest::newRow("replace to the end (-1)") << "replace" << 1 << -1 << "x" << "ax";
        QTest::newRow("delete to the end (-1)") << "delete" << 2 << -1 << "" << "ab";
        QTest::newRow("set the value") << "value" << 0 << 0 << "xy" << "xy";
    }
    // clang-format on
    void logEditsThroughTheInterfaceCanBeUndone() {
        QFETCH(QString, operation);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, text);
        QFETCH(QString, result);
        QPlainTextEdit* log = Form1->Memo1;
        // Setting the plain text clears the undo history, so the undo step found below can only
        // come from the reader's edit.
        log->setPlainText(QStringLiteral("ab\ncd"));
        EditAsReader(Log(), operation, start, end, text);
        QCOMPARE(log->toPlainText(), result);

        QVERIFY(log->document()->isUndoAvailable());
        // A single undo must bring back the whole text. A replacement recorded as a deletion and
        // an insertion in separate steps would stop halfway here.
        log->undo();
        QCOMPARE(log->toPlainText(), QStringLiteral("ab\ncd"));
    }

    // A reader points at characters on screen and asks what is under the
    // pointer: both answers must agree.
    void characterPlacesAndPointsAgree() {
        QAccessibleTextInterface* text = LogText();
        for (const int offset : {0, 6, int(kPrompt.size()) - 1}) {
            const QRect place = text->characterRect(offset);
            QVERIFY2(!place.isEmpty(), qPrintable(QString::number(offset)));
            QCOMPARE(text->offsetAtPoint(place.center()), offset);
        }
        // The offset equal to the character count is a valid caret place but has no character, so
        // its rectangle is empty.
        QCOMPARE(text->characterRect(text->characterCount()), QRect());
        // Points are in screen coordinates, hence mapToGlobal. One on the Calc button lies outside
        // the log and gives -1.
        QCOMPARE(text->offsetAtPoint(Form1->CalcButton->mapToGlobal(QPoint(2, 2))), -1);
    }

    void fieldShowsItsTextAndState() {
        Form1->Edit1->setText(QStringLiteral("3.841459"));
        // The focused flag checked below depends on this call.
        Form1->Edit1->setFocus();
        const QAccessible::State state = Field()->state();
        QVERIFY(state.editable);
        QVERIFY(!state.readOnly);
        QVERIFY(state.focusable);
        QVERIFY(state.focused);
        QVERIFY(state.selectableText);
        QVERIFY(!state.multiLine);
        QVERIFY(Field()->editableTextInterface() != nullptr);
        QCOMPARE(Field()->childCount(), 0);

        QCOMPARE(Field()->text(QAccessible::Value), QStringLiteral("3.841459"));
        QAccessibleTextInterface* text = FieldTextInterface();
        QVERIFY(text != nullptr);
        QCOMPARE(text->characterCount(), 8);
        QCOMPARE(text->text(2, 5), QStringLiteral("841"));
        // An end of -1 means the end of the text, and an end beyond it, as in the 6 to 100 case
        // below, is cut back to it.
        QCOMPARE(text->text(0, -1), QStringLiteral("3.841459"));
        QCOMPARE(text->text(6, 100), QStringLiteral("59"));
        QCOMPARE(text->cursorPosition(), 8);
    }

    void fieldCaretAndSelectionGoBothWays() {
        TEdit* field = Form1->Edit1;
        field->setText(QStringLiteral("3.841459"));
        QAccessibleTextInterface* text = FieldTextInterface();
        text->setSelection(0, 2, 6);
        QCOMPARE(field->selectedText(), QStringLiteral("8414"));
        QCOMPARE(field->cursorPosition(), 6);
        int start = -1, end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(2, 6));
        QCOMPARE(text->selectionCount(), 1);

        // Selected backwards, the caret stands at the start.
        text->setSelection(0, 6, 2);
        // Only the caret shows the direction of the selection: selection() still reports the
        // smaller offset first.
        QCOMPARE(field->cursorPosition(), 2);
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(2, 6));

        text->removeSelection(0);
        QVERIFY(!field->hasSelectedText());
        QCOMPARE(text->selectionCount(), 0);

        // The widget takes a start and a length where the interface takes a start and an end, so 1
        // and 3 select offsets 1 to 4 and leave the caret at 4.
        field->setSelection(1, 3);
        QCOMPARE(text->cursorPosition(), 4);
        text->setCursorPosition(3);
        QCOMPARE(field->cursorPosition(), 3);
        text->setCursorPosition(100000);
        QCOMPARE(field->cursorPosition(), 8);
    }

    // A reader's edit is an edit by the user: it lands in the field as one
    // step the user can undo, and tells the window the text changed.
    // clang-format off
    void fieldEditsThroughTheInterfaceCanBeUndone_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("caret");
        // The expected caret stands after the new text, at the start plus its length: inserting
        // one character at 1 gives 2. After a deletion it stands at the start of the removed
        // range.
        QTest::newRow("insert inside") << "insert" << 1 << 1 << "0" << "30.84" << 2;
        QTest::newRow("insert at the end") << "insert" << 4 << 4 << "15" << "3.8415" << 6;
        QTest::newRow("replace a range") << "replace" << 2 << 4 << "1" << "3.1" << 3;
        QTest::newRow("replace to the end (-1)") << "replace" << 1 << -1 << "0" << "30" << 2;
        QTest::newRow("delete a range") << "delete" << 0 << 2 << "" << "84" << 0;
        QTest::newRow("delete past the end") << "delete" << 2 << 100 << "" << "3." << 2;
        QTest::newRow("set the value") << "value" << 0 << 0 << "12" << "12" << 2;
    }
    // clang-format on
    void fieldEditsThroughTheInterfaceCanBeUndone() {
        QFETCH(QString, operation);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, text);
        QFETCH(QString, result);
        QFETCH(int, caret);
        TEdit* field = Form1->Edit1;
        field->setText(QStringLiteral("3.84"));
        // The spy is created after the starting text is set, so it counts only what the reader's
        // edit emits.
        QSignalSpy changed(field, &TEdit::textChanged);
        EditAsReader(Field(), operation, start, end, text);
        QCOMPARE(field->text(), result);
        QCOMPARE(field->cursorPosition(), caret);
        QVERIFY(!field->hasSelectedText());
        // Exactly one signal is allowed, carrying the final text. A replacement announced once for
        // the removal and again for the insertion would fail here.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toString(), result);

        QVERIFY(field->isUndoAvailable());
        field->undo();
        QCOMPARE(field->text(), QStringLiteral("3.84"));
    }

    void fieldCharacterPlacesAndPointsAgree() {
        Form1->Edit1->setText(QStringLiteral("3.841459"));
        QAccessibleTextInterface* text = FieldTextInterface();
        // Character rectangles are in screen coordinates, so the field's own rectangle is mapped
        // to them before the two are compared.
        const QRect field_place(Form1->Edit1->mapToGlobal(QPoint(0, 0)), Form1->Edit1->size());
        int previous_right = -1;
        for (int offset = 0; offset < 8; ++offset) {
            const QRect place = text->characterRect(offset);
            QVERIFY2(!place.isEmpty(), qPrintable(QString::number(offset)));
            QVERIFY2(field_place.contains(place), qPrintable(QString::number(offset)));
            // Left to right, side by side.
            QVERIFY(place.left() > previous_right);
            previous_right = place.right();
            QCOMPARE(text->offsetAtPoint(place.center()), offset);
            // The last column of a character must still answer with that character and not with
            // the next one.
            QCOMPARE(text->offsetAtPoint(QPoint(place.right(), place.center().y())), offset);
        }
        QCOMPARE(text->characterRect(8), QRect());
        QCOMPARE(text->characterRect(-1), QRect());
        QCOMPARE(text->offsetAtPoint(Form1->CalcButton->mapToGlobal(QPoint(2, 2))), -1);
    }

    // Characters and words are looked for near the offset asked about, and
    // answered in the whole text's offsets.
    void fieldBoundariesInALongText() {
        QString long_text = QStringLiteral("ab ").repeated(200000);
        // The repeated text is 600000 characters long, and 300000 is a multiple of three, so
        // "needle " goes in between two whole "ab " groups and splits no word.
        const int middle = 300000;
        long_text.insert(middle, QStringLiteral("needle "));
        Form1->Edit1->setText(long_text);
        Form1->Edit1->setCursorPosition(middle + 3);
        QAccessibleTextInterface* text = FieldTextInterface();
        int start = -1, end = -1;

        QCOMPARE(text->textAtOffset(middle + 2, QAccessible::WordBoundary, &start, &end),
                 QStringLiteral("needle"));
        QCOMPARE(std::pair(start, end), std::pair(middle, middle + 6));
        // -2 is the caret.
        QCOMPARE(text->textAtOffset(-2, QAccessible::WordBoundary, &start, &end),
                 QStringLiteral("needle"));
        QCOMPARE(text->textAtOffset(middle + 1, QAccessible::CharBoundary, &start, &end),
                 QStringLiteral("e"));
        QCOMPARE(std::pair(start, end), std::pair(middle + 1, middle + 2));
        QCOMPARE(text->textBeforeOffset(middle, QAccessible::CharBoundary, &start, &end),
                 QStringLiteral(" "));
        QCOMPARE(std::pair(start, end), std::pair(middle - 1, middle));
        // The space between two words counts as a piece of its own, so what follows "needle" is
        // the single space at middle + 6, not the next "ab".
        QCOMPARE(text->textAfterOffset(middle, QAccessible::WordBoundary, &start, &end),
                 QStringLiteral(" "));
        QCOMPARE(std::pair(start, end), std::pair(middle + 6, middle + 7));
        // The last word, far from the caret.
        const int size = int(long_text.size());
        // The text ends in "ab ", so size - 2 is the b and the word runs from size - 3 to size -
        // 1, leaving out the final space.
        QCOMPARE(text->textAtOffset(size - 2, QAccessible::WordBoundary, &start, &end),
                 QStringLiteral("ab"));
        QCOMPARE(std::pair(start, end), std::pair(size - 3, size - 1));

        // A single line is all one line.
        QCOMPARE(text->textAtOffset(middle, QAccessible::LineBoundary, &start, &end).size(), size);
        QCOMPARE(std::pair(start, end), std::pair(0, size));
    }
};

// The macro supplies main(), which sets up the application object and runs the test slots. The
// generated moc file is included below because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_MAIN(AccessibilityTests)
#include "accessibility_tests.moc"
