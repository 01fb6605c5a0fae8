// "Calc" and "Close" as a user runs them: lines appended to the log, errors
// in the error box with the log and fields untouched, and closing.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "field/tedit.h"
#include "runtime/decimal_separator.h"
#include "tests/support/form_fixture.h"
#include "tests/support/modal_box_watch.h"
#include "window/application_title.h"
#include "window/locale_watch.h"
#include "window/main_window.h"

using test_support::kPrompt;
using test_support::SeenBox;

namespace {

void Fill(const QString& chi, const QString& df) {
    Form1->Edit1->setText(chi);
    Form1->Edit2->setText(df);
}

void ClickCalc() { QTest::mouseClick(Form1->CalcButton, Qt::LeftButton); }

}  // namespace

class FormCommandTests : public test_support::FormTest {
    Q_OBJECT

private slots:
    void initTestCase() {
        window::FollowLocaleChanges(*QCoreApplication::instance());
        QCoreApplication::setApplicationName(QStringLiteral("Chisq-test"));
    }

    void eachCalcAppendsOneLineAndKeepsTheFields() {
        Fill(QStringLiteral("3.841459"), QStringLiteral("1"));
        ClickCalc();
        ClickCalc();
        Fill(QStringLiteral(" 10 "), QStringLiteral("$A"));
        ClickCalc();
        QCOMPARE(Form1->Memo1->toPlainText(),
                 kPrompt + QStringLiteral("\n"
                                          "Prob(カイジジョウ <=3.8415) =0.950     df = 1\n"
                                          "Prob(カイジジョウ <=3.8415) =0.950     df = 1\n"
                                          "Prob(カイジジョウ <=10.0000) =0.560     df = 10\n"));
        QCOMPARE(Form1->Edit1->text(), QStringLiteral(" 10 "));
        QCOMPARE(Form1->Edit2->text(), QStringLiteral("$A"));
        QCOMPARE(Form1->Memo1->textCursor().position(), Form1->Memo1->toPlainText().size());
    }

    void linesGoAfterWhatTheUserTypedIntoTheLog() {
        QPlainTextEdit* log = Form1->Memo1;
        Fill(QStringLiteral("0.5"), QStringLiteral("1"));
        const QString line = QStringLiteral("Prob(カイジジョウ <=0.5000) =0.520     df = 1");

        // Typed at the end without a final line break: a new line starts.
        log->setFocus();
        log->moveCursor(QTextCursor::End);
        QTest::keyClicks(log, QStringLiteral("note"));
        ClickCalc();
        QCOMPARE(log->toPlainText(), kPrompt + QStringLiteral("\nnote\n") + line);

        // The caret in the middle of the text: still appended at the end.
        QTextCursor cursor = log->textCursor();
        cursor.setPosition(3);
        log->setTextCursor(cursor);
        ClickCalc();
        QCOMPARE(log->toPlainText(), kPrompt + QStringLiteral("\nnote\n") + line + u'\n' + line);
    }

    // clang-format off
    void failingCalculationShowsTheErrorAndChangesNothing_data() {
        QTest::addColumn<QString>("chi");
        QTest::addColumn<QString>("df");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty fields") << "" << "" << "'' is not a valid floating point value.";
        QTest::newRow("decimal comma") << "3,84" << "1" << "'3,84' is not a valid floating point value.";
        QTest::newRow("both invalid") << "abc" << "x" << "'abc' is not a valid floating point value.";
        QTest::newRow("degrees invalid") << "3.84" << "5 " << "'5 ' is not a valid integer value.";
        QTest::newRow("beyond double") << "1e309" << "1" << "Floating point overflow.";
        QTest::newRow("markup stays text") << "<b>1</b>" << "1" << "'<b>1</b>' is not a valid floating point value.";
    }
    // clang-format on
    void failingCalculationShowsTheErrorAndChangesNothing() {
        QFETCH(QString, chi);
        QFETCH(QString, df);
        QFETCH(QString, text);
        Fill(chi, df);
        const QString log = Form1->Memo1->toPlainText();

        const std::optional<SeenBox> box = watch_.RunExpectingBox(ClickCalc);
        QVERIFY(box.has_value());
        QCOMPARE(box->text, text);
        QCOMPARE(box->title, QStringLiteral("Chisq-test"));
        QCOMPARE(box->icon, QMessageBox::Critical);
        QCOMPARE(box->buttons.size(), 1);
        QCOMPARE(box->modality, Qt::ApplicationModal);
        QCOMPARE(box->text_format, Qt::PlainText);

        QCOMPARE(Form1->Memo1->toPlainText(), log);
        QCOMPARE(Form1->Edit1->text(), chi);
        QCOMPARE(Form1->Edit2->text(), df);
        QTRY_COMPARE(QApplication::focusWidget(), Form1->CalcButton);
        QVERIFY(Form1->isActiveWindow());
    }

    void windowWorksOnAfterAnError() {
        Fill(QStringLiteral("x"), QStringLiteral("1"));
        QVERIFY(watch_.RunExpectingBox(ClickCalc).has_value());
        Form1->Edit1->setText(QStringLiteral("3.841459"));
        ClickCalc();
        QCOMPARE(Form1->Memo1->toPlainText(),
                 kPrompt + QStringLiteral("\nProb(カイジジョウ <=3.8415) =0.950     df = 1\n"));
    }

    void focusGoesBackToTheFieldThatHeldIt() {
        // click() runs the command without moving the focus, so Edit2 holds
        // it while the error box is up.
        Form1->Edit2->setFocus();
        const std::optional<SeenBox> box =
            watch_.RunExpectingBox([] { Form1->CalcButton->click(); });
        QVERIFY(box.has_value());
        QTRY_COMPARE(QApplication::focusWidget(), Form1->Edit2);
    }

    void localeChangeReachesTheNextCalculation() {
        rt::SetDecimalSeparator(',');
        Fill(QStringLiteral("0.5"), QStringLiteral("1"));
        // The tests run under the C locale, whose separator is ".".
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
        QCOMPARE(rt::DecimalSeparator(), '.');
        ClickCalc();
        QVERIFY(Form1->Memo1->toPlainText().endsWith(
            QStringLiteral("Prob(カイジジョウ <=0.5000) =0.520     df = 1\n")));
    }

    // Closing the only window ends the event loop (the end-to-end tests
    // watch the process exit); here: it closes at once, without a box.
    void closeClosesWithoutAQuestion() {
        QVERIFY(QApplication::quitOnLastWindowClosed());
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);
        QVERIFY(!Form1->isVisible());
    }

    void windowManagerCloseClosesWithoutAQuestion() {
        // A window manager's close request arrives at the window handle.
        QVERIFY(Form1->windowHandle()->close());
        QVERIFY(!Form1->isVisible());
    }
};

QTEST_MAIN(FormCommandTests)
#include "form_command_tests.moc"
