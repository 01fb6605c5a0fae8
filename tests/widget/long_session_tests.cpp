// A long session: "Calc" pressed thousands of times in one window, results
// and errors mixed. Every result line must be in the log, in order, and
// nothing else; the process must not grow beyond what the log's text needs.
// The time per calculation as the log grows is printed, not checked.
//
// CHISQ_LONG_SESSION_PRESSES sets the number of presses (default 10000:
// about 8 s, 13 s under AddressSanitizer).
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <vector>

#include "command/calculation.h"
#include "field/tedit.h"
#include "tests/support/form_fixture.h"
#include "tests/support/modal_box_watch.h"
#include "window/main_window.h"

#if defined(__SANITIZE_ADDRESS__)
#define CHISQ_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CHISQ_UNDER_ASAN 1
#endif
#endif

using test_support::kPrompt;
using test_support::SeenBox;

namespace {

constexpr int kDefaultPresses = 10000;

// Every 7th press has an invalid text and shows the error box.
constexpr int kErrorEvery = 7;
constexpr int kReportEvery = 1000;

struct Press {
    QString chi;
    QString df;
    QString expected;  // the line appended, or the error box's text
};

// Inputs with their lines, taken from the command itself: this test is
// about the window's log, the numbers are checked by the core's tests.
std::vector<Press> ResultPresses() {
    const std::vector<std::pair<QString, QString>> inputs = {
        {"3.841459", "1"}, {"0.5", "2"},   {"10", "10"},         {"123.25", "100"}, {"1e-3", "3"},
        {" 7.5 ", "$A"},   {"0", "1"},     {"99999999.99", "7"}, {"42", "40"},      {".25", "1"},
        {"2.5e1", "25"},   {"1e308", "1"}, {"-3", "4"},
    };
    std::vector<Press> presses;
    for (const auto& [chi, df] : inputs) {
        presses.push_back(
            {chi, df,
             QString::fromStdString(command::Calculate(chi.toStdString(), df.toStdString()))});
    }
    return presses;
}

const std::vector<Press> kErrorPresses = {
    {"abc", "1", "'abc' is not a valid floating point value."},
    {"3.84", "x", "'x' is not a valid integer value."},
    {"1e309", "1", "Floating point overflow."},
    {"", "", "'' is not a valid floating point value."},
    {"3,84", "1", "'3,84' is not a valid floating point value."},
};

// The process's resident set in kB, as the kernel counts it.
qint64 ResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// The offscreen platform warns once for every box it shows; thousands of
// these would drown the figures, and Qt Test stops printing messages after
// 2000 of them.
QtMessageHandler qt_test_handler = nullptr;

void DropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (message.contains(QLatin1String("does not support propagateSizeHints"))) return;
    qt_test_handler(type, context, message);
}

int PressCount() {
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("CHISQ_LONG_SESSION_PRESSES", &ok);
    return ok && count > 0 ? count : kDefaultPresses;
}

}  // namespace

class LongSessionTests : public test_support::FormTest {
    Q_OBJECT

public:
    // The box watch looks on every pass of a box's loop, so that hundreds
    // of boxes cost milliseconds each rather than the default poll's 10 ms.
    LongSessionTests() : FormTest(0) {}

private slots:
    void initTestCase() {
        QCoreApplication::setApplicationName(QStringLiteral("Chisq-test"));
        qt_test_handler = qInstallMessageHandler(DropSizeHintWarnings);
    }
    void cleanupTestCase() { qInstallMessageHandler(qt_test_handler); }

    void everyResultLineStaysInTheLogInOrder() {
        const std::vector<Press> results = ResultPresses();
        const int presses = PressCount();
        QPlainTextEdit* log = Form1->Memo1;
        QString expected_log = kPrompt + u'\n';
        int lines = 0;
        int boxes = 0;

        // The first presses load fonts, icons and the box's code; memory is
        // counted from after them.
        const int warm_up = std::min(presses, 2 * kErrorEvery * int(kErrorPresses.size()));
        qint64 baseline_kb = ResidentKilobytes();
        qsizetype baseline_chars = 0;
        qInfo("presses: %d, an error every %d; resident at start: %lld kB", presses, kErrorEvery,
              baseline_kb);

        // Per stretch of kReportEvery presses: time spent on result lines
        // and on error boxes, and how many of each.
        qint64 line_ns = 0, box_ns = 0;
        int stretch_lines = 0, stretch_boxes = 0;
        QElapsedTimer press_time;
        for (int i = 1; i <= presses; ++i) {
            if (i % kErrorEvery == 0) {
                const Press& press = kErrorPresses[(i / kErrorEvery) % kErrorPresses.size()];
                press_time.start();
                Form1->Edit1->setText(press.chi);
                Form1->Edit2->setText(press.df);
                const std::optional<SeenBox> box = watch_.RunExpectingBox(
                    [] { QTest::mouseClick(Form1->CalcButton, Qt::LeftButton); });
                box_ns += press_time.nsecsElapsed();
                QVERIFY2(box.has_value(), qPrintable(QStringLiteral("press %1").arg(i)));
                QCOMPARE(box->text, press.expected);
                ++boxes;
                ++stretch_boxes;
            } else {
                const Press& press = results[i % results.size()];
                press_time.start();
                Form1->Edit1->setText(press.chi);
                Form1->Edit2->setText(press.df);
                QTest::mouseClick(Form1->CalcButton, Qt::LeftButton);
                line_ns += press_time.nsecsElapsed();
                expected_log += press.expected + u'\n';
                ++lines;
                ++stretch_lines;
            }
            if (i == warm_up) {
                baseline_kb = ResidentKilobytes();
                baseline_chars = log->document()->characterCount();
            }
            if (i % kReportEvery == 0 || i == presses) {
                qInfo(
                    "after %5d presses: %6.1f us per result line, %6.1f us per error box; "
                    "log %7lld characters; resident %lld kB",
                    i, stretch_lines > 0 ? line_ns / 1000.0 / stretch_lines : 0.0,
                    stretch_boxes > 0 ? box_ns / 1000.0 / stretch_boxes : 0.0,
                    qint64(log->document()->characterCount()), ResidentKilobytes());
                line_ns = box_ns = 0;
                stretch_lines = stretch_boxes = 0;
            }
        }

        QCOMPARE(log->document()->blockCount(), lines + 2);  // the prompt, the lines, an empty last
        // Compared as a whole; on a mismatch, the first differing line.
        const QString actual = log->toPlainText();
        if (actual != expected_log) {
            const QStringList got = actual.split(u'\n');
            const QStringList want = expected_log.split(u'\n');
            for (qsizetype n = 0; n < std::min(got.size(), want.size()); ++n) {
                QCOMPARE(got[n], want[n]);
            }
            QCOMPARE(got.size(), want.size());
        }
        QCOMPARE(boxes, presses / kErrorEvery);

        const qint64 end_kb = ResidentKilobytes();
        const qint64 text_bytes = (log->document()->characterCount() - baseline_chars) * 2;
        const qint64 growth_bytes = (end_kb - baseline_kb) * 1024;
        qInfo(
            "resident: %lld kB after the warm-up, %lld kB at the end; the log's text grew by "
            "%lld UTF-16 bytes, the process by %lld bytes (%.1f per byte of text)",
            baseline_kb, end_kb, text_bytes, growth_bytes,
            text_bytes > 0 ? double(growth_bytes) / text_bytes : 0.0);
#ifdef CHISQ_UNDER_ASAN
        qInfo("memory not checked: AddressSanitizer holds freed memory in quarantine");
#else
        // Measured here: the process grows by about 9 bytes per byte (UTF-16)
        // of text the log gains, some 600 bytes per line for the text, its
        // block and its layout; appended lines leave no undo step behind. A
        // thousand error boxes add about 15 kB. The bound, 16 bytes per byte
        // of text plus 2 MB for the heap's slack, still catches a leak of
        // about half a kB per press, or any error box left behind.
        QVERIFY(baseline_kb > 0);
        const qint64 allowed_bytes = 16 * text_bytes + 2 * 1024 * 1024;
        QVERIFY2(growth_bytes <= allowed_bytes,
                 qPrintable(QStringLiteral("grew by %1 bytes, allowed %2")
                                .arg(growth_bytes)
                                .arg(allowed_bytes)));
#endif
    }

    // Undoing in the log takes back what the user typed there, not the
    // lines the calculations appended: the session's history stays, and
    // the document keeps no undo step per line.
    void undoInTheLogLeavesTheResultLines() {
        QPlainTextEdit* log = Form1->Memo1;
        Form1->Edit1->setText(QStringLiteral("3.841459"));
        Form1->Edit2->setText(QStringLiteral("1"));
        QTest::mouseClick(Form1->CalcButton, Qt::LeftButton);
        const QString after_calc = log->toPlainText();
        log->setFocus();
        QTest::keyClick(log, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(log->toPlainText(), after_calc);
        QVERIFY(!log->document()->isUndoAvailable());
    }
};

QTEST_MAIN(LongSessionTests)
#include "long_session_tests.moc"
