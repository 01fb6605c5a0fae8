// The error box: which text it shows for a message, its caption, icon and
// button, and the one catch site that sends errors there.
#include <QTest>
#include <stdexcept>

#include "app/application_title.h"
#include "app/error_display.h"
#include "modal_box_watch.h"
#include "runtime/exceptions.h"
#include "runtime/fpu_control.h"

class ErrorDisplayTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Sample")); }
    void cleanup() {
        QVERIFY2(watch_.Unexpected().isEmpty(), qPrintable(watch_.Unexpected().join('\n')));
    }

    void textGetsAFullStopUnlessItEndsAtOrBelowOne_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "Invalid floating point operation"
                               << "Invalid floating point operation.";
        QTest::newRow("full stop") << "Done." << "Done.";
        QTest::newRow("parenthesis") << "value (x)" << "value (x)";
        QTest::newRow("exclamation") << "Stop!" << "Stop!";
        QTest::newRow("comma") << "a," << "a,";
        QTest::newRow("space") << "a " << "a ";
        QTest::newRow("quote, below the full stop") << "'x'" << "'x'";
        QTest::newRow("slash") << "a/" << "a/.";
        QTest::newRow("katakana") << "カイジジョウ" << "カイジジョウ.";
        QTest::newRow("ideographic full stop") << "値。" << "値。.";
        QTest::newRow("empty") << "" << "";
    }
    void textGetsAFullStopUnlessItEndsAtOrBelowOne() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        const std::optional<SeenBox> box =
            watch_.RunExpectingBox([&] { app::ShowErrorBox(message.toStdString()); });
        QVERIFY(box.has_value());
        QCOMPARE(box->text, shown);
        QCOMPARE(box->title, QStringLiteral("Sample"));
        QCOMPARE(box->icon, QMessageBox::Critical);
        QCOMPARE(box->buttons.size(), 1);
        QCOMPARE(box->text_format, Qt::PlainText);
    }

    void ctrlCCopiesCaptionTextAndButton() {
        const std::optional<SeenBox> box = watch_.RunExpectingBox(
            [] { app::ShowErrorBox("'カイ' is not a valid floating point value"); });
        QVERIFY(box.has_value());
        QCOMPARE(box->copied, QStringLiteral("---------------------------\n"
                                             "Sample\n"
                                             "---------------------------\n"
                                             "'カイ' is not a valid floating point value.\n"
                                             "---------------------------\n"
                                             "OK   \n"
                                             "---------------------------\n"));
    }

    void errorsOfTheProgramEndInTheBoxAndGoNoFurther_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("EZeroDivide") << 0 << "Floating point division by zero.";
        QTest::newRow("EInOutError") << 1 << "I/O error 105.";
        QTest::newRow("EConvertError") << 2 << "'' is not a valid integer value.";
    }
    void errorsOfTheProgramEndInTheBoxAndGoNoFurther() {
        QFETCH(int, kind);
        QFETCH(QString, shown);
        bool went_on = false;
        const std::optional<SeenBox> box = watch_.RunExpectingBox([&] {
            app::RunReportingErrors([&] {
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
        QVERIFY(rt::FloatingPointDefaultsInForce());
    }

    void commandThatSucceedsShowsNothing() {
        bool ran = false;
        QVERIFY(!watch_.RunExpectingBox([&] { app::RunReportingErrors([&] { ran = true; }); }));
        QVERIFY(ran);
    }

    void foreignExceptionsAreNotOurs() {
        QVERIFY_THROWS_EXCEPTION(std::logic_error, app::RunReportingErrors([] {
                                     throw std::logic_error("not a program error");
                                 }));
    }

private:
    ModalBoxWatch watch_;
};

QTEST_MAIN(ErrorDisplayTests)
#include "error_display_tests.moc"
