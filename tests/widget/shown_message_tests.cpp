// The error box's on-screen form of a message: control characters as
// symbols, long messages cut in the middle at character boundaries with a
// count of what was left out.
#include <QTest>

#include "app/shown_message.h"

namespace {

QString Repeated(const QString& piece, int times) { return piece.repeated(times); }

const QString kFloatTail = QStringLiteral("' is not a valid floating point value.");

}  // namespace

class ShownMessageTests : public QObject {
    Q_OBJECT

private slots:
    void shownForm_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");

        const QString a150 = Repeated(u"a"_qs, 150);
        const QString b150 = Repeated(u"b"_qs, 150);

        QTest::newRow("short, unchanged")
            << "'3,84" + kFloatTail << "'3,84" + kFloatTail;
        QTest::newRow("odd but printable, unchanged")
            << u"'３.８４ \u200F3.84 \u202Eab 😀 👨‍👩‍👧 e\u0301'"_qs + kFloatTail
            << u"'３.８４ \u200F3.84 \u202Eab 😀 👨‍👩‍👧 e\u0301'"_qs + kFloatTail;
        QTest::newRow("C0 controls and DEL as control pictures")
            << QString::fromUtf16(u"'a\tb\0c\r\nd\x1F\x7F'", 12) + kFloatTail
            << u"'a␉b␀c␍␊d␟␡'"_qs + kFloatTail;
        QTest::newRow("line breaks of Unicode as the newline symbol")
            << u"a\u0085b\u2028c\u2029d"_qs << u"a␤b␤c␤d"_qs;
        QTest::newRow("other C1 controls as the replacement character")
            << u"a\u0080b\u009Bc"_qs << u"a\uFFFDb\uFFFDc"_qs;

        QTest::newRow("300 code units, unchanged") << a150 + b150 << a150 + b150;
        QTest::newRow("301 code units, one left out")
            << a150 + u"x"_qs + b150 << a150 + u"…(1 character left out)…"_qs + b150;
        QTest::newRow("controls first, then the cut")
            << Repeated(u"\n"_qs, 400) << Repeated(u"␊"_qs, 150) +
                                             u"…(100 characters left out)…"_qs +
                                             Repeated(u"␊"_qs, 150);
        QTest::newRow("a surrogate pair across the cut goes whole")
            << Repeated(u"a"_qs, 149) + u"😀"_qs + Repeated(u"b"_qs, 200)
            << Repeated(u"a"_qs, 149) + u"…(51 characters left out)…"_qs + b150;
        QTest::newRow("an emoji sequence across the cut goes whole")
            << Repeated(u"a"_qs, 145) + u"👨‍👩‍👧"_qs + Repeated(u"b"_qs, 200)
            << Repeated(u"a"_qs, 145) + u"…(55 characters left out)…"_qs + b150;
        QTest::newRow("one huge cluster is cut between code points")
            << u"e"_qs + Repeated(u"\u0301"_qs, 1000)
            << u"e"_qs + Repeated(u"\u0301"_qs, 149) + u"…(701 characters left out)…"_qs +
                   Repeated(u"\u0301"_qs, 150);
        QTest::newRow("surrogate pairs throughout, the cut between two")
            << u"'"_qs + Repeated(u"😀"_qs, 301)
            << u"'"_qs + Repeated(u"😀"_qs, 74) + u"…(152 characters left out)…"_qs +
                   Repeated(u"😀"_qs, 75);

        const QString megabyte(1 << 20, u'x');
        QTest::newRow("a megabyte quoted")
            << "'" + megabyte + kFloatTail
            << "'" + Repeated(u"x"_qs, 149) + u"…(1048315 characters left out)…"_qs +
                   Repeated(u"x"_qs, 150 - kFloatTail.size()) + kFloatTail;
    }
    void shownForm() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(app::ShownMessage(message), shown);
    }
};

QTEST_APPLESS_MAIN(ShownMessageTests)
#include "shown_message_tests.moc"
