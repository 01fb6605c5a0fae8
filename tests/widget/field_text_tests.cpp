// The field's text model alone: what each edit reports as changed (screen
// readers are told exactly that), and the undo history's steps, cursor and
// selection. The widget tests drive the same history through keys.
#include <QTest>

#include "app/field_text.h"

namespace {

using Kind = FieldText::Kind;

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
        QVERIFY(Same(field.Insert(QStringLiteral("XY"), Kind::Typing), 2, "", "XY"));
        QCOMPARE(field.text(), QStringLiteral("abXYcdef"));
        field.Select(1, 5);
        QVERIFY(Same(field.Insert(QStringLiteral("Z"), Kind::Separate), 1, "bXYc", "Z"));
        QCOMPARE(field.cursor(), 2);
        QVERIFY(Same(field.Remove(0, Kind::Erasing), 0, "aZ", ""));
        QVERIFY(Same(field.Remove(2, Kind::Erasing), 0, "de", ""));
        QVERIFY(Same(field.Remove(99, Kind::Erasing), 0, "f", ""));  // clamped to the text
        QVERIFY(field.Remove(0, Kind::Erasing).IsEmpty());
        // The three erasures at one spot were one step.
        QVERIFY(Same(field.Undo(), 0, "", "aZdef"));
        QVERIFY(Same(field.Redo(), 0, "aZdef", ""));
    }

    // Backspace and Delete around one spot make one step, whose undo puts
    // the characters back in their order and the cursor where it was.
    void erasingRunsAreOneStep() {
        FieldText field = WithText(QStringLiteral("abcdef"), 3);
        field.Remove(2, Kind::Erasing);  // Backspace: c
        field.Remove(1, Kind::Erasing);  // Backspace: b
        field.Remove(2, Kind::Erasing);  // Delete: d
        field.Remove(2, Kind::Erasing);  // Delete: e
        QCOMPARE(field.text(), QStringLiteral("af"));
        QVERIFY(Same(field.Undo(), 1, "", "bcde"));
        QCOMPARE(field.text(), QStringLiteral("abcdef"));
        QCOMPARE(field.cursor(), 3);
        QVERIFY(!field.canUndo());
        QVERIFY(Same(field.Redo(), 1, "bcde", ""));
        QCOMPARE(field.cursor(), 1);
    }

    // What ends a step: a cursor move, a selection, another kind of edit,
    // an undo; a paste (Separate) never joins or is joined.
    void stepBoundaries_data() {
        // t: type "x", b: Backspace, m: move left, s: select nothing where
        // the cursor is, p: paste "P", u: undo
        QTest::addColumn<QString>("edits");
        QTest::addColumn<QStringList>("undone");
        QTest::newRow("typing") << "ttt" << QStringList{"ab"};
        QTest::newRow("a move splits typing") << "ttmt" << QStringList{"abxx", "ab"};
        QTest::newRow("a selection splits typing") << "ttst" << QStringList{"abxx", "ab"};
        QTest::newRow("backspaces after typing") << "ttbb" << QStringList{"abxx", "ab"};
        QTest::newRow("typing after backspaces") << "bbt" << QStringList{"", "ab"};
        QTest::newRow("a paste stands alone") << "tpt" << QStringList{"abxP", "abx", "ab"};
        QTest::newRow("two pastes") << "pp" << QStringList{"abP", "ab"};
        QTest::newRow("typing after an undo") << "ttut" << QStringList{"ab"};
    }

    void stepBoundaries() {
        QFETCH(QString, edits);
        QFETCH(QStringList, undone);
        FieldText field = WithText(QStringLiteral("ab"), 2);
        for (const QChar edit : edits) {
            switch (edit.unicode()) {
            case 't':
                field.Insert(QStringLiteral("x"), Kind::Typing);
                break;
            case 'b':
                field.Remove(field.cursor() - 1, Kind::Erasing);
                break;
            case 'm':
                field.MoveCursor(field.cursor() - 1, false);
                break;
            case 's':
                field.Select(field.cursor(), field.cursor());
                break;
            case 'p':
                field.Insert(QStringLiteral("P"), Kind::Separate);
                break;
            case 'u':
                field.Undo();
                break;
            }
        }
        for (const QString& expected : undone) {
            QVERIFY(field.canUndo());
            field.Undo();
            QCOMPARE(field.text(), expected);
        }
        QVERIFY(!field.canUndo());
    }

    void undoBringsBackTheSelection() {
        FieldText field = WithText(QStringLiteral("abcdef"), 0);
        field.Select(4, 1);  // backwards: the cursor at 1
        field.Insert(QStringLiteral("X"), Kind::Typing);
        field.Insert(QStringLiteral("Y"), Kind::Typing);
        QCOMPARE(field.text(), QStringLiteral("aXYef"));
        field.Undo();
        QCOMPARE(field.text(), QStringLiteral("abcdef"));
        QCOMPARE(field.anchor(), 4);
        QCOMPARE(field.cursor(), 1);
        QCOMPARE(field.selectedText(), QStringLiteral("bcd"));
        field.Redo();
        QCOMPARE(field.text(), QStringLiteral("aXYef"));
        QCOMPARE(field.cursor(), 3);
        QVERIFY(!field.hasSelection());
    }

    void newEditDropsRedo() {
        FieldText field = WithText(QStringLiteral("ab"), 2);
        field.Insert(QStringLiteral("c"), Kind::Typing);
        field.Undo();
        QVERIFY(field.canRedo());
        field.MoveCursor(0, false);
        QVERIFY(field.canRedo());  // moving keeps it
        field.Insert(QStringLiteral("d"), Kind::Typing);
        QVERIFY(!field.canRedo());
        QVERIFY(field.Redo().IsEmpty());
        QCOMPARE(field.text(), QStringLiteral("dab"));
    }

    void setTextStartsAfresh() {
        FieldText field = WithText(QStringLiteral("ab"), 1);
        field.Insert(QStringLiteral("c"), Kind::Typing);
        const FieldText::Change change = field.SetText(QStringLiteral("new"));
        QVERIFY(Same(change, 0, "acb", "new"));
        QCOMPARE(field.cursor(), 3);
        QVERIFY(!field.canUndo() && !field.canRedo());
        QVERIFY(field.Undo().IsEmpty());
        // Typing right away does not join anything from before.
        field.Insert(QStringLiteral("s"), Kind::Typing);
        field.Undo();
        QCOMPARE(field.text(), QStringLiteral("new"));
    }

    void selectionsClampToTheText() {
        FieldText field = WithText(QStringLiteral("abc"), 1);
        field.Select(-5, 10);
        QCOMPARE(field.selectionStart(), 0);
        QCOMPARE(field.selectionEnd(), 3);
        field.MoveCursor(99, false);
        QCOMPARE(field.cursor(), 3);
        QVERIFY(!field.hasSelection());
    }
};

QTEST_GUILESS_MAIN(FieldTextTests)
#include "field_text_tests.moc"
