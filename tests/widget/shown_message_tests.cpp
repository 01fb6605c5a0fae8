// The error box's on-screen form of a message: invisible controls as the
// replacement character, long messages cut in the middle at character
// boundaries with a count of what was left out, long unbroken runs given a
// place to wrap, right-to-left text kept from turning the message around.
#include <QTest>

#include "window/shown_message.h"

namespace {

const QString kFloatTail = QStringLiteral("' is not a valid floating point value.");
constexpr QChar kZeroWidthSpace(u'\u200B');

QString Repeated(const QString& piece, int times) { return piece.repeated(times); }

QString WithoutWrapPlaces(QString text) { return text.remove(kZeroWidthSpace); }

}  // namespace

class ShownMessageTests : public QObject {
    Q_OBJECT

private slots:
    // clang-format off
    void shownForm_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");

        QTest::newRow("short, unchanged") << "'3,84" + kFloatTail << "'3,84" + kFloatTail;
        QTest::newRow("odd but printable, unchanged") << u"'３.８４ \u200E3.84 ٣.٨٤ 😀 👨‍👩‍👧 e\u0301'"_qs + kFloatTail << u"'３.８４ \u200E3.84 ٣.٨٤ 😀 👨‍👩‍👧 e\u0301'"_qs + kFloatTail;
        QTest::newRow("controls and separators as the replacement character") << QString::fromUtf16(u"'a\tb\0c\r\nd\x1F\x7F\u0085\u0080\u2028\u2029'", 16) + kFloatTail << u"'a\uFFFDb\uFFFDc\uFFFD\uFFFDd\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD'"_qs + kFloatTail;
        QTest::newRow("embeddings, overrides, isolates as the replacement character") << u"'\u202Aa\u202Bb\u202Cc\u202Dd\u202Ee\u2066f\u2067g\u2068h\u2069'"_qs + kFloatTail << u"'\uFFFDa\uFFFDb\uFFFDc\uFFFDd\uFFFDe\uFFFDf\uFFFDg\uFFFDh\uFFFD'"_qs + kFloatTail;
        QTest::newRow("right-to-left mark: a left-to-right mark in front") << u"'\u200F3.84"_qs + kFloatTail << u"\u200E'\u200F3.84"_qs + kFloatTail;
        QTest::newRow("Arabic letters: a left-to-right mark in front") << u"'عدد"_qs + kFloatTail << u"\u200E'عدد"_qs + kFloatTail;

        // A long run without a place to wrap gets one after every 40 code
        // units, never inside a character.
        const QString digits = "'" + Repeated(u"7"_qs, 100) + "'";
        QTest::newRow("a run of 100 digits: a place to wrap every 40") << digits << digits.first(40) + kZeroWidthSpace + digits.sliced(40, 40) + kZeroWidthSpace + digits.sliced(80);
        QTest::newRow("a surrogate pair at the 40th unit: the place after it") << Repeated(u"a"_qs, 39) + u"𝐀"_qs + Repeated(u"a"_qs, 10) << Repeated(u"a"_qs, 39) + u"𝐀"_qs + kZeroWidthSpace + Repeated(u"a"_qs, 10);
    }
    // clang-format on
    void shownForm() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(window::ShownMessage(message), shown);
    }

    // Compared without the places to wrap, which the row above covers.
    // clang-format off
    void longMessageKeepsBothEnds_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");

        const QString a150 = Repeated(u"a"_qs, 150);
        const QString b150 = Repeated(u"b"_qs, 150);
        QTest::newRow("300 code units, unchanged") << a150 + b150 << a150 + b150;
        QTest::newRow("301 code units, one left out") << a150 + u"x"_qs + b150 << a150 + u"…(1 character left out)…"_qs + b150;
        QTest::newRow("controls first, then the cut") << Repeated(u"\n"_qs, 400) << Repeated(u"\uFFFD"_qs, 150) + u"…(100 characters left out)…"_qs + Repeated(u"\uFFFD"_qs, 150);
        QTest::newRow("a surrogate pair across the cut goes whole") << Repeated(u"a"_qs, 149) + u"😀"_qs + Repeated(u"b"_qs, 200) << Repeated(u"a"_qs, 149) + u"…(51 characters left out)…"_qs + b150;
        QTest::newRow("an emoji sequence across the cut goes whole") << Repeated(u"a"_qs, 145) + u"👨‍👩‍👧"_qs + Repeated(u"b"_qs, 200) << Repeated(u"a"_qs, 145) + u"…(55 characters left out)…"_qs + b150;
        // The box shows the tab as a character, which takes the accent after
        // it; on screen the two are one.
        QTest::newRow("a control and the accent after it go whole") << Repeated(u"a"_qs, 149) + u"\t\u0301"_qs + Repeated(u"b"_qs, 200) << Repeated(u"a"_qs, 149) + u"…(52 characters left out)…"_qs + b150;
        QTest::newRow("one huge cluster is cut between code points") << u"e"_qs + Repeated(u"\u0301"_qs, 1000) << u"e"_qs + Repeated(u"\u0301"_qs, 149) + u"…(701 characters left out)…"_qs + Repeated(u"\u0301"_qs, 150);
        QTest::newRow("surrogate pairs throughout, the cut between two") << u"'"_qs + Repeated(u"😀"_qs, 301) << u"'"_qs + Repeated(u"😀"_qs, 74) + u"…(152 characters left out)…"_qs + Repeated(u"😀"_qs, 75);
        // Flags are pairs of regional indicators (two code units each): which
        // pairs belong together counts from the start of the run.
        QTest::newRow("flags across both cuts go whole") << u"'"_qs + Repeated(u"🇯🇵"_qs, 201) + u"x"_qs << u"'"_qs + Repeated(u"🇯🇵"_qs, 37) + u"…(254 characters left out)…"_qs + Repeated(u"🇯🇵"_qs, 37) + u"x"_qs;
        QTest::newRow("no ASCII at all") << Repeated(u"カ"_qs, 400) << Repeated(u"カ"_qs, 150) + u"…(100 characters left out)…"_qs + Repeated(u"カ"_qs, 150);

        const QString megabyte(1 << 20, u'x');
        QTest::newRow("a megabyte quoted") << "'" + megabyte + kFloatTail << "'" + Repeated(u"x"_qs, 149) + u"…(1048315 characters left out)…"_qs + Repeated(u"x"_qs, 150 - kFloatTail.size()) + kFloatTail;
    }
    // clang-format on
    void longMessageKeepsBothEnds() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(WithoutWrapPlaces(window::ShownMessage(message)), shown);
    }

    // The error box passes the message in UTF-8 and converts only its ends;
    // the result must be what converting it whole gives. The messages are
    // long enough for the partial conversion; the cuts and the grapheme
    // stretches land on what each row puts there.
    // clang-format off
    void utf8FormMatchesWholeConversion_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("suffix");

        const QString digits = Repeated(u"9"_qs, 100000);
        QTest::newRow("digits with the period") << "'" + digits + kFloatTail.chopped(1) << ".";
        QTest::newRow("lines") << Repeated(u"カイ 3.84\n"_qs, 12000) << ".";
        QTest::newRow("CR LF pairs at every cut") << Repeated(u"ab\r\n"_qs, 30000) << "";
        QTest::newRow("four-byte characters at the head's cut") << Repeated(u"😀"_qs, 200) + digits + Repeated(u"😀"_qs, 200) << ".";
        QTest::newRow("flags right after the tail's ASCII character") << u"x"_qs + Repeated(u"🇯🇵"_qs, 30000) + u"a"_qs + Repeated(u"🇯🇵"_qs, 201) << ".";
        QTest::newRow("flags with ASCII only at the very start") << u"'"_qs + Repeated(u"🇯🇵"_qs, 30000) + u"x"_qs << ".";
        QTest::newRow("controls only") << Repeated(u"\n"_qs, 100000) << "";
        QTest::newRow("no ASCII at all") << Repeated(u"カ"_qs, 100000) << ".";
        QTest::newRow("one huge cluster") << u"e"_qs + Repeated(u"\u0301"_qs, 100000) << ".";
        QTest::newRow("right-to-left text only in the middle") << u"'"_qs + Repeated(u"9"_qs, 400) + Repeated(u"\u05D0"_qs, 50000) + digits << ".";
    }
    // clang-format on
    void utf8FormMatchesWholeConversion() {
        QFETCH(QString, message);
        QFETCH(QString, suffix);
        const std::string utf8 = message.toStdString();
        const std::string utf8_suffix = suffix.toStdString();
        QCOMPARE(window::ShownMessage(utf8, utf8_suffix), window::ShownMessage(message + suffix));
    }
};

QTEST_APPLESS_MAIN(ShownMessageTests)
#include "shown_message_tests.moc"
