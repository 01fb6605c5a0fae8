// The window's keyboard: tab order, selection on entering a field, and the
// keys that do (or must not) run a command.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "field/tedit.h"
#include "tests/support/form_fixture.h"
#include "tests/support/modal_box_watch.h"
#include "window/main_window.h"

namespace {

// Built on each call because the fixture makes a new Form1 for every test; a stored list would
// hold dangling pointers.
QList<QWidget*> TabOrder() {
    return {Form1->Edit1, Form1->Edit2, Form1->Memo1, Form1->CalcButton, Form1->Button2};
}

// Values that calculate without an error, so a command that runs leaves a line in the log.
void FillValidFields() {
    Form1->Edit1->setText(QStringLiteral("3.841459"));
    Form1->Edit2->setText(QStringLiteral("1"));
}

}  // namespace

class FormKeyboardTests : public test_support::FormTest {
    Q_OBJECT

private slots:
    void tabGoesRoundTheFiveControlsAndShiftTabBack() {
        const QList<QWidget*> order = TabOrder();
        QCOMPARE(QApplication::focusWidget(), order[0]);
        // The modulo closes the circle: with five controls, step 5 expects order[0], the field
        // where the test began.
        for (int step = 1; step <= order.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), order[step % order.size()]);
        }
        // Focus is back on order[0], so the first Shift+Tab must wrap to order[4]; the loop then
        // counts down and ends on order[0] again.
        for (int step = order.size() - 1; step >= 0; --step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), order[step]);
        }
    }

    void enteringAFieldByTabSelectsItsTextAClickDoesNot() {
        Form1->Edit1->setText(QStringLiteral("12.5"));
        Form1->Edit2->setText(QStringLiteral("7"));
        QTest::keyClick(Form1->Edit1, Qt::Key_Tab);
        QCOMPARE(Form1->Edit2->selectedText(), QStringLiteral("7"));
        QTest::keyClick(Form1->Edit2, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Form1->Edit1->selectedText(), QStringLiteral("12.5"));

        // The point lies near the middle of the 121 by 20 field. Edit2's "7" was selected on entry
        // by Tab above, so this also shows that a click leaves no such selection.
        QTest::mouseClick(Form1->Edit2, Qt::LeftButton, {}, QPoint(60, 10));
        QCOMPARE(QApplication::focusWidget(), Form1->Edit2);
        QCOMPARE(Form1->Edit2->selectedText(), QString());
    }

    void enterInAFieldAndEscapeRunNothing() {
        // With valid fields an unwanted calculation would add a line, which the comparison of the
        // log then catches. Empty fields would bring up the error box instead.
        FillValidFields();
        const QString log = Form1->Memo1->toPlainText();
        QTest::keyClick(Form1->Edit1, Qt::Key_Return);
        QTest::keyClick(Form1->Edit2, Qt::Key_Enter);
        QTest::keyClick(Form1->Edit2, Qt::Key_Escape);
        // Escape goes to the window itself as well, since a dialog would close on it.
        QTest::keyClick(Form1, Qt::Key_Escape);
        QCOMPARE(Form1->Memo1->toPlainText(), log);
        QVERIFY(Form1->isVisible());
    }

    // clang-format off
    void enterOrSpaceOnTheFocusedCalcButtonCalculates_data() {
        QTest::addColumn<Qt::Key>("key");
        // Qt has two codes here: Key_Return is the main key, Key_Enter the one on the keypad. A
        // handler for one does not cover the other.
        QTest::newRow("Return") << Qt::Key_Return;
        QTest::newRow("Enter") << Qt::Key_Enter;
        QTest::newRow("Space") << Qt::Key_Space;
    }
    // clang-format on
    void enterOrSpaceOnTheFocusedCalcButtonCalculates() {
        QFETCH(Qt::Key, key);
        FillValidFields();
        Form1->CalcButton->setFocus(Qt::TabFocusReason);
        const QString before = Form1->Memo1->toPlainText();
        QTest::keyClick(Form1->CalcButton, key);
        QCOMPARE(Form1->Memo1->toPlainText(),
                 before + QStringLiteral("Prob(カイジジョウ <=3.8415) =0.950     df = 1\n"));
    }

    void enterOnTheFocusedCloseButtonCloses() {
        Form1->Button2->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Form1->Button2, Qt::Key_Return);
        // Polled, so the window may also close a little after the key event.
        QTRY_VERIFY(!Form1->isVisible());
    }

    void enterInTheLogBreaksTheLineTabLeavesIt() {
        QPlainTextEdit* log = Form1->Memo1;
        log->setFocus(Qt::TabFocusReason);
        // The log opens with the prompt and a line break, so typing at the end starts on a fresh
        // row; hence the "\n" before "ab" in the check.
        log->moveCursor(QTextCursor::End);
        QTest::keyClicks(log, QStringLiteral("ab"));
        QTest::keyClick(log, Qt::Key_Return);
        QTest::keyClicks(log, QStringLiteral("c"));
        QVERIFY(log->toPlainText().endsWith(QStringLiteral("\nab\nc")));
        QTest::keyClick(log, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form1->CalcButton);
        // Moving the focus is not enough: the key must not leave a tab character behind either.
        QVERIFY(!log->toPlainText().contains(u'\t'));
    }
};

QTEST_MAIN(FormKeyboardTests)
#include "form_keyboard_tests.moc"
