// The field's text model alone: what each edit reports as changed (screen
// readers are told exactly that), the undo history's steps with the cursor
// and selection they bring back, and that the history never holds the
// field's own text. tedit_tests compares the same steps with QLineEdit's
// through keys.
#include <QTest>

#include "field/field_text.h"

namespace {

using field::FieldText;

FieldText WithText(const QString& text, int cursor) {
    FieldText field;
    field.SetText(text);
    field.MoveCursor(cursor, false);
    return field;
}

bool Same(const FieldText::Change& change, int position, const QString& removed,
          const QString& inserted) {
    return change.position == position && change.removed == removed && change.inserted == inserted;
}

}  // namespace

class FieldTextTests : public QObject {
    Q_OBJECT

private slots:
    void editsReportWhatTheyChanged() {
        FieldText field = WithText(QStringLiteral("abcdef"), 2);
        QVERIFY(Same(field.Insert(QStringLiteral("XY")), 2, "", "XY"));
        QCOMPARE(field.text(), QStringLiteral("abXYcdef"));
        field.Select(1, 5);
        QVERIFY(Same(field.Insert(QStringLiteral("Z")), 1, "bXYc", "Z"));
        QCOMPARE(field.cursor(), 2);
        QVERIFY(Same(field.Erase(0), 0, "aZ", ""));
        QVERIFY(Same(field.Erase(2), 0, "de", ""));
        QVERIFY(Same(field.Erase(99), 0, "f", ""));  // clamped to the text
        QVERIFY(field.Erase(0).IsEmpty());
        // Backspace, then Delete: two steps, the later first.
        QVERIFY(Same(field.Undo(), 0, "", "def"));
        QVERIFY(Same(field.Undo(), 0, "", "aZ"));
        QVERIFY(Same(field.Redo(), 0, "aZ", ""));
    }

    // One undo over several records reports them as one replacement.
    void aStepOfSeveralRecordsReportsOneChange() {
        FieldText field = WithText(QStringLiteral("abcdef"), 1);
        field.Select(1, 4);
        field.Insert(QStringLiteral("XY"));  // "aXYef"
        QVERIFY(Same(field.Undo(), 1, "XY", "bcd"));
        QVERIFY(Same(field.Redo(), 1, "bcd", "XY"));
        // Typing at two places with no cursor move between: one step.
        field.MoveCursor(0, false);
        field.Insert(QStringLiteral("1"));
        field.Select(6, 6);
        field.Insert(QStringLiteral("2"));
        QCOMPARE(field.text(), QStringLiteral("1aXYef2"));
        QVERIFY(Same(field.Undo(), 0, "1aXYef2", "aXYef"));
        QCOMPARE(field.text(), QStringLiteral("aXYef"));
    }

    // The steps undo takes back. t: type "x", b: Backspace, d: Delete,
    // m: move left, e: End (no move at the end), s: set the cursor where
    // it is, S: select the last character backwards, r: remove the
    // selection, p: paste "P", c: clear, u: undo
    // clang-format off
    void steps_data() {
        QTest::addColumn<QString>("edits");
        QTest::addColumn<QStringList>("undone");
        QTest::newRow("typing") << "ttt" << QStringList{"ab"};
        QTest::newRow("a move splits typing") << "ttmt" << QStringList{"abxx", "ab"};
        QTest::newRow("a move to the same place does not") << "ttet" << QStringList{"ab"};
        QTest::newRow("nor does setting the cursor") << "ttst" << QStringList{"ab"};
        QTest::newRow("backspaces after typing") << "ttbb" << QStringList{"abxx", "ab"};
        QTest::newRow("backspace, then delete") << "mbd" << QStringList{"b", "ab"};
        QTest::newRow("typing after backspaces") << "bbt" << QStringList{"", "ab"};
        QTest::newRow("a removed selection and the typing after it") << "Srtt" << QStringList{"ab"};
        QTest::newRow("a removed selection and the backspaces after it") << "Srbt" << QStringList{"", "ab"};
        QTest::newRow("a paste stands alone") << "tpt" << QStringList{"abxP", "abx", "ab"};
        QTest::newRow("two pastes") << "pp" << QStringList{"abP", "ab"};
        QTest::newRow("clear stands alone") << "tct" << QStringList{"", "abx", "ab"};
        QTest::newRow("typing after an undo joins what is left") << "ttbut" << QStringList{"ab"};
    }
    // clang-format on

    void steps() {
        QFETCH(QString, edits);
        QFETCH(QStringList, undone);
        FieldText field = WithText(QStringLiteral("ab"), 2);
        for (const QChar edit : edits) {
            const int cursor = field.cursor();
            switch (edit.unicode()) {
            case 't':
                field.Insert(QStringLiteral("x"));
                break;
            case 'b':
                field.Erase(cursor - 1);
                break;
            case 'd':
                field.Erase(cursor + 1);
                break;
            case 'm':
                field.MoveCursor(cursor - 1, false);
                break;
            case 'e':
                field.MoveCursor(field.size(), false);
                break;
            case 's':
                field.Select(cursor, cursor);
                break;
            case 'S':
                field.MoveCursor(cursor - 1, true);
                break;
            case 'r':
                field.RemoveSelection();
                break;
            case 'p':
                field.Paste(QStringLiteral("P"));
                break;
            case 'c':
                field.Clear();
                break;
            case 'u':
                field.Undo();
                break;
            }
        }
        for (const QString& expected : undone) {
            QVERIFY(field.can_undo());
            field.Undo();
            QCOMPARE(field.text(), expected);
        }
        QVERIFY(!field.can_undo());
    }

    // Undo puts the cursor and selection back as they were before the
    // step; redo puts them where the next step found them (the cursor one
    // character into typing, as QLineEdit has it).
    void undoAndRedoPlaceTheCursor() {
        FieldText field = WithText(QStringLiteral("abcdef"), 0);
        field.Select(4, 1);  // backwards: the cursor at 1
        field.Insert(QStringLiteral("X"));
        field.Insert(QStringLiteral("Y"));
        QCOMPARE(field.text(), QStringLiteral("aXYef"));
        field.MoveCursor(0, false);
        field.Insert(QStringLiteral("Z"));
        field.Undo();
        field.Undo();
        QCOMPARE(field.text(), QStringLiteral("abcdef"));
        QCOMPARE(field.anchor(), 4);
        QCOMPARE(field.cursor(), 1);
        QCOMPARE(field.selected_text(), QStringLiteral("bcd"));
        field.Redo();
        QCOMPARE(field.text(), QStringLiteral("aXYef"));
        QCOMPARE(field.cursor(), 1);  // one into where "Z" went in next
        QVERIFY(!field.has_selection());
        field.Redo();
        QCOMPARE(field.cursor(), 1);
        QVERIFY(!field.can_redo());
    }

    // Undoing clear() selects the whole text with the cursor where it was;
    // Shift+arrow from there selects from the cursor.
    void clearComesBackSelected() {
        FieldText field = WithText(QStringLiteral("abcdef"), 2);
        field.Clear();
        QCOMPARE(field.text(), QString());
        field.Undo();
        QCOMPARE(field.text(), QStringLiteral("abcdef"));
        QCOMPARE(field.selected_text(), QStringLiteral("abcdef"));
        QCOMPARE(field.cursor(), 2);
        field.MoveCursor(3, true);
        QCOMPARE(field.selected_text(), QStringLiteral("c"));
    }

    void newEditDropsRedo() {
        FieldText field = WithText(QStringLiteral("ab"), 2);
        field.Insert(QStringLiteral("c"));
        field.Undo();
        QVERIFY(field.can_redo());
        field.MoveCursor(0, false);
        QVERIFY(field.can_redo());  // moving keeps it
        field.Insert(QStringLiteral("d"));
        QVERIFY(!field.can_redo());
        QVERIFY(field.Redo().IsEmpty());
        QCOMPARE(field.text(), QStringLiteral("dab"));
    }

    void setTextStartsAfresh() {
        FieldText field = WithText(QStringLiteral("ab"), 1);
        field.Insert(QStringLiteral("c"));
        const FieldText::Change change = field.SetText(QStringLiteral("new"));
        QVERIFY(Same(change, 0, "acb", "new"));
        QCOMPARE(field.cursor(), 3);
        QVERIFY(!field.can_undo() && !field.can_redo());
        QVERIFY(field.Undo().IsEmpty());
        field.Insert(QStringLiteral("s"));
        field.Undo();
        QCOMPARE(field.text(), QStringLiteral("new"));
    }

    // A text pasted into the empty field is the field's alone: the history
    // and the clipboard's copy share none of it, so the next key edits it
    // in place instead of copying it. Undo and redo hand it back and forth.
    void aPastedTextIsTheFieldsAlone() {
        const QString clipboard = QString(1000, u'9');
        FieldText field;
        field.Paste(clipboard);
        QCOMPARE(field.text(), clipboard);
        QVERIFY(field.text().isDetached());
        QVERIFY(field.text().constData() != clipboard.constData());
        field.Undo();
        QCOMPARE(field.text(), QString());
        field.Redo();
        QCOMPARE(field.text(), clipboard);
        QVERIFY(field.text().isDetached());
        field.SelectAll();
        field.Erase(0);
        field.Undo();
        QCOMPARE(field.text(), clipboard);
        QVERIFY(field.text().isDetached());
    }

    void selectionsClampToTheText() {
        FieldText field = WithText(QStringLiteral("abc"), 1);
        field.Select(-5, 10);
        QCOMPARE(field.selection_start_or_cursor(), 0);
        QCOMPARE(field.selection_end_or_cursor(), 3);
        field.MoveCursor(99, false);
        QCOMPARE(field.cursor(), 3);
        QVERIFY(!field.has_selection());
    }
};

QTEST_GUILESS_MAIN(FieldTextTests)
#include "field_text_tests.moc"
