// Texts a user can paste into the fields that no one would type: a
// megabyte, control characters, full-width digits, bidirectional marks,
// emoji. Each gives its error box promptly, a box that fits on the screen
// and copies the whole message; the log and the fields stay as they were.
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "field/tedit.h"
#include "tests/support/form_fixture.h"
#include "tests/support/modal_box_watch.h"
#include "window/main_window.h"

using test_support::SeenBox;

namespace {

const QString kFloatError = QStringLiteral("' is not a valid floating point value.");
const QString kIntegerError = QStringLiteral("' is not a valid integer value.");
const QString kRule = QStringLiteral("---------------------------\n");

// As a user pastes: the clipboard, then Ctrl+V into the emptied field.
void Paste(TEdit* field, const QString& text) {
    field->clear();
    field->setFocus();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

void ClickCalc() { QTest::mouseClick(Form1->CalcButton, Qt::LeftButton); }

QString CopiedBox(const QString& text) {
    return kRule + "Chisq-test\n" + kRule + text + "\n" + kRule + "OK   \n" + kRule;
}

bool FitsOnScreen(const QSize& size) {
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    return size.width() <= screen.width() && size.height() <= screen.height();
}

}  // namespace

class OddInputTests : public test_support::FormTest {
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Chisq-test")); }

    // clang-format off
    void oddTextFailsAndChangesNothing_data() {
        QTest::addColumn<QString>("chi");
        QTest::addColumn<QString>("df");
        QTest::addColumn<QString>("shown");    // in the box
        QTest::addColumn<QString>("message");  // copied whole

        const QString nul = QString::fromUtf16(
            u"1\0"
            u"2",
            3);
        QTest::newRow("NUL") << nul << "1" << u"'1\uFFFD2"_qs + kFloatError << "'" + nul + kFloatError;
        QTest::newRow("tab, bell, DEL") << "3\t.84\a\x7f" << "1" << u"'3\uFFFD.84\uFFFD\uFFFD"_qs + kFloatError << "'3\t.84\a\x7f" + kFloatError;
        QTest::newRow("line break") << "3.84\r\n5" << "1" << u"'3.84\uFFFD\uFFFD5"_qs + kFloatError << "'3.84\r\n5" + kFloatError;
        QTest::newRow("C1 control") << u"3.84\u0085"_qs << "1" << u"'3.84\uFFFD"_qs + kFloatError << u"'3.84\u0085"_qs + kFloatError;
        QTest::newRow("full-width digits") << "３.８４" << "1" << "'３.８４" + kFloatError << "'３.８４" + kFloatError;
        QTest::newRow("full-width degrees") << "3.84" << "１０" << "'１０" + kIntegerError << "'１０" + kIntegerError;
        QTest::newRow("ideographic space") << u"\u30003.84"_qs << "1" << u"'\u30003.84"_qs + kFloatError << u"'\u30003.84"_qs + kFloatError;
        // Right-to-left text must not turn the message around: it reads
        // left to right, an override shows as the replacement character.
        QTest::newRow("right-to-left mark") << u"\u200F3.84"_qs << "1" << u"\u200E'\u200F3.84"_qs + kFloatError << u"'\u200F3.84"_qs + kFloatError;
        QTest::newRow("Hebrew digits and letters") << u"3.84 שלוש"_qs << "1" << u"\u200E'3.84 שלוש"_qs + kFloatError << u"'3.84 שלוש"_qs + kFloatError;
        QTest::newRow("right-to-left override") << u"\u202E3.84"_qs << "1" << u"'\uFFFD3.84"_qs + kFloatError << u"'\u202E3.84"_qs + kFloatError;
        QTest::newRow("left-to-right mark in degrees") << "3.84" << u"\u200E1"_qs << u"'\u200E1"_qs + kIntegerError << u"'\u200E1"_qs + kIntegerError;
        QTest::newRow("emoji") << "😀" << "1" << "'😀" + kFloatError << "'😀" + kFloatError;
        QTest::newRow("emoji sequence in degrees") << "3.84" << "👨‍👩‍👧3" << "'👨‍👩‍👧3" + kIntegerError << "'👨‍👩‍👧3" + kIntegerError;
    }
    // clang-format on
    void oddTextFailsAndChangesNothing() {
        QFETCH(QString, chi);
        QFETCH(QString, df);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        Paste(Form1->Edit1, chi);
        Paste(Form1->Edit2, df);
        QCOMPARE(Form1->Edit1->text(), chi);
        QCOMPARE(Form1->Edit2->text(), df);
        const QString log = Form1->Memo1->toPlainText();

        const std::optional<SeenBox> box = watch_.RunExpectingBox(ClickCalc);
        QVERIFY(box.has_value());
        QCOMPARE(box->text, shown);
        QCOMPARE(box->copied, CopiedBox(message));
        QVERIFY(FitsOnScreen(box->size));

        QCOMPARE(Form1->Memo1->toPlainText(), log);
        QCOMPARE(Form1->Edit1->text(), chi);
        QCOMPARE(Form1->Edit2->text(), df);
    }

    // The field holds what the paste left in it (see fieldTakesAPastedMegabyte);
    // the message quotes all of that.
    // clang-format off
    void hugePasteFailsPromptlyAndChangesNothing_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("piece");
        QTest::newRow("digits into the value") << 1 << "9";
        QTest::newRow("lines into the value") << 1 << "カイ 3.84\n";
        QTest::newRow("digits into the degrees") << 2 << "1";
    }
    // clang-format on
    void hugePasteFailsPromptlyAndChangesNothing() {
        QFETCH(int, field);
        QFETCH(QString, piece);
        const QString megabyte = piece.repeated((1 << 20) / piece.size());
        TEdit* huge = field == 1 ? Form1->Edit1 : Form1->Edit2;
        Paste(Form1->Edit1, QStringLiteral("3.841459"));
        Paste(Form1->Edit2, QStringLiteral("1"));
        Paste(huge, megabyte);
        const QString chi = Form1->Edit1->text();
        const QString df = Form1->Edit2->text();
        const QString log = Form1->Memo1->toPlainText();

        const std::optional<SeenBox> box = watch_.RunExpectingBox(ClickCalc);
        QVERIFY(box.has_value());
        qInfo("%lld characters in the field: the box was on screen after %lld ms",
              qint64(huge->text().size()), box->shown_after_ms);
        const QString message = "'" + huge->text() + (field == 1 ? kFloatError : kIntegerError);
        QVERIFY(box->copied == CopiedBox(message));  // not QCOMPARE: it would print megabytes
        QVERIFY2(box->text.size() < 400, qPrintable(box->text));
        // The end as it is, apart from the places to wrap the box adds.
        QVERIFY(QString(box->text).remove(u'\u200B').endsWith(field == 1 ? kFloatError
                                                                         : kIntegerError));
        QVERIFY(FitsOnScreen(box->size));

        QVERIFY(Form1->Memo1->toPlainText() == log);
        QVERIFY(Form1->Edit1->text() == chi);
        QVERIFY(Form1->Edit2->text() == df);

        // The window works on.
        Paste(huge, field == 1 ? QStringLiteral("3.841459") : QStringLiteral("1"));
        ClickCalc();
        QVERIFY(Form1->Memo1->toPlainText().endsWith(
            QStringLiteral("Prob(カイジジョウ <=3.8415) =0.950     df = 1\n")));
    }

    void fieldTakesAPastedMegabyte() {
        const QString megabyte(1 << 20, u'9');
        Paste(Form1->Edit1, megabyte);
        QCOMPARE(Form1->Edit1->text().size(), megabyte.size());
    }
};

QTEST_MAIN(OddInputTests)
#include "odd_input_tests.moc"
