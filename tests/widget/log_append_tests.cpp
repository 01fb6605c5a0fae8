// Appending a line to the log: always at the end, the line break placed by
// what the text ends with, the caret and the view following.
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include "window/log_append.h"

// Runs window::AppendLine on a fresh QPlainTextEdit in each case, so no text or caret carries
// over. Qt Test calls the _data slot first, then the slot of the same name once per row, which
// fetches its values by column name. Only the scrolling case shows its widget, because it depends
// on a real viewport.
class LogAppendTests : public QObject {
    Q_OBJECT

private slots:
    // clang-format off
    void lineGoesAtTheEnd_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("after");
        // Empty text is treated like text ending with a break: nothing goes before L, one break
        // after it.
        QTest::newRow("empty") << "" << 0 << "L\n";
        QTest::newRow("ends with a line break") << "a\n" << 2 << "a\nL\n";
        // With no final break, the break goes before L and none follows, so the text still ends
        // without one.
        QTest::newRow("ends without a line break") << "a" << 1 << "a\nL";
        QTest::newRow("two breaks at the end") << "a\n\n" << 3 << "a\n\nL\n";
        QTest::newRow("caret at the start") << "ab\ncd\n" << 0 << "ab\ncd\nL\n";
        QTest::newRow("caret in the middle, no final break") << "ab\ncd" << 1 << "ab\ncd\nL";
        QTest::newRow("only a line break") << "\n" << 0 << "\nL\n";
    }
    // clang-format on
    void lineGoesAtTheEnd() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, after);
        QPlainTextEdit log;
        log.setPlainText(text);
        QTextCursor cursor = log.textCursor();
        cursor.setPosition(caret);
        log.setTextCursor(cursor);

        window::AppendLine(log, QStringLiteral("L"));
        QCOMPARE(log.toPlainText(), after);
        // The caret must leave its starting place: for "a" it moves from 1 to 3.
        QCOMPARE(log.textCursor().position(), after.size());
        QVERIFY(!log.textCursor().hasSelection());
    }

    void selectionIsReplacedByNothing() {
        QPlainTextEdit log;
        log.setPlainText(QStringLiteral("keep this\n"));
        // Inserting through the widget's own cursor would overwrite this selection.
        log.selectAll();
        window::AppendLine(log, QStringLiteral("L"));
        QCOMPARE(log.toPlainText(), QStringLiteral("keep this\nL\n"));
    }

    void viewScrollsToTheAddedLine() {
        QPlainTextEdit log;
        log.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        log.resize(200, 80);
        log.show();
        QVERIFY(QTest::qWaitForWindowExposed(&log));
        for (int i = 0; i < 50; ++i) window::AppendLine(log, QString::number(i));
        // A hidden scroll bar still keeps its value, so it can tell whether the view moved.
        QTRY_VERIFY(log.verticalScrollBar()->value() > 0);
        QVERIFY(log.viewport()->rect().contains(log.cursorRect()));
    }
};

QTEST_MAIN(LogAppendTests)
#include "log_append_tests.moc"
