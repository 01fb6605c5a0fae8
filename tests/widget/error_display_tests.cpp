// The error box: which text it shows for a message, its caption, icon and
// button, and the one catch site that sends errors there.
#include <QScreen>
#include <QTest>
#include <stdexcept>

#include "runtime/exceptions.h"
#include "runtime/fpu_control.h"
#include "tests/support/form_fixture.h"
#include "tests/support/modal_box_watch.h"
#include "window/application_title.h"
#include "window/error_display.h"

using test_support::SeenBox;

// Each test hands an action to watch_.RunExpectingBox, which gives back what the box looked like,
// or an empty optional when none came up. The checks therefore read a record of the box after the
// action has ended, not a live widget.
class ErrorDisplayTests : public test_support::BoxWatchedTest {
    Q_OBJECT

private slots:
    // Runs once before all tests here. The caption checks and the copied texts below rely on this
    // name, so changing it means changing "Sample" there too.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Sample")); }

    // clang-format off
    void textGetsAFullStopUnlessItEndsAtOrBelowOne_data() {
        // The last character's code decides: above that of "." (46) a full stop is added, at or
        // below it the text stays. So "n" (110) gets one, while ")" (41), "!" (33), "," (44) and a
        // space (32) do not.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "Invalid floating point operation" << "Invalid floating point operation.";
        QTest::newRow("full stop") << "Done." << "Done.";
        QTest::newRow("parenthesis") << "value (x)" << "value (x)";
        QTest::newRow("exclamation") << "Stop!" << "Stop!";
        QTest::newRow("comma") << "a," << "a,";
        QTest::newRow("space") << "a " << "a ";
        QTest::newRow("quote, below the full stop") << "'x'" << "'x'";
        // "/" is 47, the first code above the full stop, so this row pins the boundary from the
        // upper side as "Done." does from the lower.
        QTest::newRow("slash") << "a/" << "a/.";
        QTest::newRow("katakana") << "カイジジョウ" << "カイジジョウ.";
        // The Japanese full stop is U+3002, far above 46, so it is treated like a letter and a "."
        // follows it.
        QTest::newRow("ideographic full stop") << "値。" << "値。.";
        // There is no last character to compare, and the text stays empty instead of becoming a
        // lone ".".
        QTest::newRow("empty") << "" << "";
    }
    // clang-format on
    void textGetsAFullStopUnlessItEndsAtOrBelowOne() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        const std::optional<SeenBox> box =
            watch_.RunExpectingBox([&] { window::ShowErrorBox(message.toStdString()); });
        // A failed QVERIFY returns from the test function, so the optional is read below only when
        // it holds a box.
        QVERIFY(box.has_value());
        QCOMPARE(box->text, shown);
        QCOMPARE(box->title, QStringLiteral("Sample"));
        QCOMPARE(box->icon, QMessageBox::Critical);
        QCOMPARE(box->buttons.size(), 1);
        QCOMPARE(box->text_format, Qt::PlainText);
    }

    // The copied text carries the full stop that the box adds, not the bare message passed in.
    void ctrlCCopiesCaptionTextAndButton() {
        const std::optional<SeenBox> box = watch_.RunExpectingBox(
            [] { window::ShowErrorBox("'カイ' is not a valid floating point value"); });
        QVERIFY(box.has_value());
        QCOMPARE(box->copied, QStringLiteral("---------------------------\n"
                                             "Sample\n"
                                             "---------------------------\n"
                                             "'カイ' is not a valid floating point value.\n"
                                             "---------------------------\n"
                                             "OK   \n"
                                             "---------------------------\n"));
    }

    // A message quoting a huge or multi-line text: the box shows a short
    // one-paragraph form and fits on the screen; Ctrl+C copies the whole
    // text, with the "." rule applied to the whole message.
    // clang-format off
    void longMessageIsShownShortAndCopiedWhole_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("full");
        // 1 << 20 is 1,048,576 characters without a single break, so wrapping at spaces could not
        // make it fit.
        const QString megabyte(1 << 20, u'7');
        // Five characters a thousand times, 5,000 in all. The last line break stands right before
        // the closing quote, so breaks also fall within the end that the box still shows.
        const QString lines = QStringLiteral("3.84\n").repeated(1000);
        QTest::newRow("a megabyte, gets the full stop") << "'" + megabyte + "' is not a valid floating point value" << "'" + megabyte + "' is not a valid floating point value.";
        QTest::newRow("a megabyte, ends below the full stop") << "(" + megabyte + ")" << "(" + megabyte + ")";
        QTest::newRow("a thousand lines") << "'" + lines + "' is not a valid integer value" << "'" + lines + "' is not a valid integer value.";
    }
    // clang-format on
    void longMessageIsShownShortAndCopiedWhole() {
        QFETCH(QString, message);
        QFETCH(QString, full);
        const std::optional<SeenBox> box =
            watch_.RunExpectingBox([&] { window::ShowErrorBox(message.toStdString()); });
        QVERIFY(box.has_value());
        // The time is only logged; no limit is checked.
        qInfo("%lld characters: the box was on screen after %lld ms", qint64(message.size()),
              box->shown_after_ms);

        // Both ends as they are, line breaks as the replacement character.
        const QString one_line = QString(full).replace(u'\n', QChar::ReplacementCharacter);
        // The ends are compared with the full text, so the right end includes an added full stop.
        // A cut made before the "." rule was applied would have to add it again to pass.
        QCOMPARE(box->text.left(20), one_line.left(20));
        QCOMPARE(box->text.right(20), one_line.right(20));
        // The limit covers the kept ends and the note about what was left out together.
        QVERIFY2(box->text.size() < 400, qPrintable(box->text));
        QVERIFY(box->text.contains(QStringLiteral(" characters left out)…")));
        QVERIFY(!box->text.contains(u'\n'));
        const QSize screen = QGuiApplication::primaryScreen()->availableSize();
        QVERIFY(box->size.width() <= screen.width() && box->size.height() <= screen.height());

        // The clipboard must hold the real line breaks, so the expected text is built from full
        // and not from one_line.
        const QString rule = QStringLiteral("---------------------------\n");
        // Not QCOMPARE: a mismatch would print megabytes.
        QVERIFY(box->copied == rule + "Sample\n" + rule + full + "\n" + rule + "OK   \n" + rule);
    }

    // clang-format off
    void errorsOfTheProgramEndInTheBoxAndGoNoFurther_data() {
        // The exception types cannot be table data, so a number picks the throw in the test below:
        // 0 and 1 are tested for, and any other value gives EConvertError.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("EZeroDivide") << 0 << "Floating point division by zero.";
        // The number given to the constructor has to turn up in the text.
        QTest::newRow("EInOutError") << 1 << "I/O error 105.";
        QTest::newRow("EConvertError") << 2 << "'' is not a valid integer value.";
    }
    // clang-format on
    void errorsOfTheProgramEndInTheBoxAndGoNoFurther() {
        QFETCH(int, kind);
        QFETCH(QString, shown);
        bool went_on = false;
        // went_on is set after RunReportingErrors returns, so it stays false if the exception
        // passes through. Without it, a box followed by a rethrow could not be told apart from an
        // error that ended there.
        const std::optional<SeenBox> box = watch_.RunExpectingBox([&] {
            window::RunReportingErrors([&] {
                // A fault can leave the floating-point unit in any state.
                asm volatile("fninit");
                if (kind == 0) throw rt::EZeroDivide();
                if (kind == 1) throw rt::EInOutError(105);
                throw rt::EConvertError("'' is not a valid integer value");
            });
            went_on = true;
        });
        QVERIFY(box.has_value());
        QCOMPARE(box->text, shown);
        QVERIFY(went_on);
        // Checked after the error was handled, since the fninit above has reset the x87 control
        // word on the way.
        QVERIFY(rt::FloatingPointDefaultsInForce());
    }

    void commandThatSucceedsShowsNothing() {
        bool ran = false;
        // The empty optional is the expected result here; ran proves that the command was really
        // called and not skipped.
        QVERIFY(!watch_.RunExpectingBox([&] { window::RunReportingErrors([&] { ran = true; }); }));
        QVERIFY(ran);
    }

    // The reporting is limited to the program's own errors: a std::logic_error must reach the
    // caller with its type intact. Catching everything in RunReportingErrors would break this
    // test.
    void foreignExceptionsAreNotOurs() {
        QVERIFY_THROWS_EXCEPTION(std::logic_error, window::RunReportingErrors([] {
                                     throw std::logic_error("not a program error");
                                 }));
    }
};

QTEST_MAIN(ErrorDisplayTests)
#include "error_display_tests.moc"
