// What screen readers are told of the log's news: each result line becomes
// the name of the log's notification (a failed calculation changes none),
// and the log's text events carry line feeds where its document has
// paragraph separators. The events themselves reach a reader only through
// the platform's bridge; e2e.accessibility reads them there.
#include <QAccessible>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "field/tedit.h"
#include "field/text_change_events.h"
#include "tests/support/form_fixture.h"
#include "window/log_announcement.h"
#include "window/main_window.h"

namespace {

// The value is shown to four decimals and the probability to three, so an input of 3.841459 with 1
// degree of freedom reads 3.8415 and 0.950 here.
const QString kLine = QStringLiteral("Prob(カイジジョウ <=3.8415) =0.950     df = 1");

// Searches the log's children afresh at each call, so it gives null until a first result line has
// been announced.
window::LogAnnouncement* Announcement() {
    return Form1->Memo1->findChild<window::LogAnnouncement*>();
}

// click() runs the button's handlers before it returns, so the tests can look at the announcement
// straight after this call.
void Calculate(const QString& chi, const QString& df) {
    Form1->Edit1->setText(chi);
    Form1->Edit2->setText(df);
    Form1->CalcButton->click();
}

}  // namespace

// Lets the enum travel through addColumn and QFETCH, which carry values by meta-type; the macro
// belongs outside any namespace.
Q_DECLARE_METATYPE(QAccessible::Event)

class ScreenReaderEventsTests : public test_support::FormTest {
    Q_OBJECT

private slots:
    void eachResultLineNamesTheLogsNotification() {
        QVERIFY(Announcement() == nullptr);
        Calculate(QStringLiteral("3.841459"), QStringLiteral("1"));
        QVERIFY(Announcement() != nullptr);
        QCOMPARE(Announcement()->line(), kLine);

        // The interface is fetched once and read again after the second calculation, which shows
        // that a new line renames the same object instead of replacing it.
        QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(Announcement());
        QCOMPARE(notification->role(), QAccessible::Notification);
        QCOMPARE(notification->text(QAccessible::Name), kLine);
        QVERIFY(!notification->state().invisible);
        QAccessibleInterface* log = QAccessible::queryAccessibleInterface(Form1->Memo1);
        QCOMPARE(notification->parent(), log);
        // Not in the tree: a reader going through the window meets the line
        // once, in the log.
        QCOMPARE(log->childCount(), 0);

        Calculate(QStringLiteral("10"), QStringLiteral("10"));
        QCOMPARE(notification->text(QAccessible::Name),
                 QStringLiteral("Prob(カイジジョウ <=10.0000) =0.560     df = 10"));
        // Two result lines have been written by now, yet the log still owns one announcement: it
        // is reused, not added per line.
        QCOMPARE(Form1->Memo1->findChildren<window::LogAnnouncement*>().size(), 1);
    }

    void aFailedCalculationAnnouncesNothing() {
        // A good result has to come first, so that there is a line the failed calculation could
        // wrongly change.
        Calculate(QStringLiteral("3.841459"), QStringLiteral("1"));
        Form1->Edit1->setText(QStringLiteral("カイ"));
        QVERIFY(watch_.RunExpectingBox([] { Form1->CalcButton->click(); }).has_value());
        QCOMPARE(Announcement()->line(), kLine);
    }

    // clang-format off
    void logTextEventsCarryLineFeeds_data() {
        QTest::addColumn<QAccessible::Event>("type");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("removed_told");
        QTest::addColumn<QString>("inserted_told");
        const QString paragraph(QChar::ParagraphSeparator);
        QTest::newRow("inserted line") << QAccessible::TextInserted << QString() << kLine + paragraph << QString() << kLine + u'\n';
        // U+2028 and U+2029 both become a line feed and U+00A0 a plain space, one unit for one:
        // six units go in and six come out, so positions in the text still hold.
        QTest::newRow("line break and no-break space") << QAccessible::TextInserted << QString() << QStringLiteral("a\u2028b\u00a0c\u2029") << QString() << QStringLiteral("a\nb c\n");
        QTest::newRow("removed") << QAccessible::TextRemoved << QStringLiteral("x\u2029y") << QString() << QStringLiteral("x\ny") << QString();
        // An update carries two texts, and each is converted by itself.
        QTest::newRow("replaced") << QAccessible::TextUpdated << QStringLiteral("\u2029") << QStringLiteral("z\u2029") << QStringLiteral("\n") << QStringLiteral("z\n");
    }
    // clang-format on
    void logTextEventsCarryLineFeeds() {
        QFETCH(QAccessible::Event, type);
        QFETCH(QString, removed);
        QFETCH(QString, inserted);
        QFETCH(QString, removed_told);
        QFETCH(QString, inserted_told);
        constexpr int kPosition = 7;
        constexpr int kCursor = 3;
        std::unique_ptr<QAccessibleTextCursorEvent> event;
        if (type == QAccessible::TextInserted) {
            event = std::make_unique<QAccessibleTextInsertEvent>(Form1->Memo1, kPosition, inserted);
        } else if (type == QAccessible::TextRemoved) {
            event = std::make_unique<QAccessibleTextRemoveEvent>(Form1->Memo1, kPosition, removed);
        } else {
            event = std::make_unique<QAccessibleTextUpdateEvent>(Form1->Memo1, kPosition, removed,
                                                                 inserted);
        }
        // The constructors work out a cursor from the change: 7 plus the text's length for an
        // insertion, 7 for the other two. A cursor of 3 matches none of these, so it arrives only
        // if it is copied from the source event.
        event->setCursorPosition(kCursor);

        const std::unique_ptr<QAccessibleTextCursorEvent> told = field::WithPlainText(*event);
        QVERIFY(told != nullptr);
        // QCOMPARE leaves the test on a mismatch, so the static_casts below are reached only when
        // the event's type is the one they assume.
        QCOMPARE(told->type(), type);
        QCOMPARE(told->object(), Form1->Memo1);
        QCOMPARE(told->cursorPosition(), kCursor);
        if (type == QAccessible::TextInserted) {
            const auto& insert = static_cast<const QAccessibleTextInsertEvent&>(*told);
            QCOMPARE(insert.changePosition(), kPosition);
            QCOMPARE(insert.textInserted(), inserted_told);
        } else if (type == QAccessible::TextRemoved) {
            const auto& remove = static_cast<const QAccessibleTextRemoveEvent&>(*told);
            QCOMPARE(remove.changePosition(), kPosition);
            QCOMPARE(remove.textRemoved(), removed_told);
        } else {
            const auto& update = static_cast<const QAccessibleTextUpdateEvent&>(*told);
            QCOMPARE(update.changePosition(), kPosition);
            QCOMPARE(update.textRemoved(), removed_told);
            QCOMPARE(update.textInserted(), inserted_told);
        }
    }

    // A null result means that there is no replacement and the event given stands as it is.
    void otherEventsPassUnchanged() {
        // The field's text is one line; other events of the log carry no text.
        QAccessibleTextInsertEvent field_event(Form1->Edit1, 0, QStringLiteral("a\u2029"));
        // The text does hold a paragraph separator, so the null here comes from the object being
        // Edit1 and not from a lack of anything to convert.
        QVERIFY(field::WithPlainText(field_event) == nullptr);
        QAccessibleEvent shown(Form1->Memo1, QAccessible::ObjectShow);
        QVERIFY(field::WithPlainText(shown) == nullptr);
    }
};

QTEST_MAIN(ScreenReaderEventsTests)
#include "screen_reader_events_tests.moc"
