// The Qt error box's on-screen form of a message: the form's shown message
// (tests/form/shown_message_test.cpp) with long unbroken runs given a place
// to wrap.
#include <QTest>

#include "window/shown_message.h"

namespace {

// Starts with the closing quote, so the rows that add it open the quote themselves. Its spaces
// give it places to wrap of its own.
const QString kFloatTail = QStringLiteral("' is not a valid floating point value.");
constexpr QChar kZeroWidthSpace(u'\u200B');

QString Repeated(const QString& piece, int times) { return piece.repeated(times); }

}  // namespace

class ShownMessageTests : public QObject {
    Q_OBJECT

private slots:
    // clang-format off
    void shownForm_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");

        QTest::newRow("short, unchanged") << "'3,84" + kFloatTail << "'3,84" + kFloatTail;
        // Arabic-Indic digits and a left-to-right mark already in the text bring no mark in front,
        // unlike the Arabic letters further down.
        QTest::newRow("odd but printable, unchanged") << u"'３.８４ \u200E3.84 ٣.٨٤ 😀 👨‍👩‍👧 e\u0301'"_qs + kFloatTail << u"'３.８４ \u200E3.84 ٣.٨٤ 😀 👨‍👩‍👧 e\u0301'"_qs + kFloatTail;
        // The length of 16 is given because the literal holds a \0 that would otherwise end it.
        // Each unit is replaced singly, so \r\n gives two replacement characters.
        QTest::newRow("controls and separators as the replacement character") << QString::fromUtf16(u"'a\tb\0c\r\nd\x1F\x7F\u0085\u0080\u2028\u2029'", 16) + kFloatTail << u"'a\uFFFDb\uFFFDc\uFFFD\uFFFDd\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD'"_qs + kFloatTail;
        QTest::newRow("embeddings, overrides, isolates as the replacement character") << u"'\u202Aa\u202Bb\u202Cc\u202Dd\u202Ee\u2066f\u2067g\u2068h\u2069'"_qs + kFloatTail << u"'\uFFFDa\uFFFDb\uFFFDc\uFFFDd\uFFFDe\uFFFDf\uFFFDg\uFFFDh\uFFFD'"_qs + kFloatTail;
        QTest::newRow("right-to-left mark: a left-to-right mark in front") << u"'\u200F3.84"_qs + kFloatTail << u"\u200E'\u200F3.84"_qs + kFloatTail;
        QTest::newRow("Arabic letters: a left-to-right mark in front") << u"'عدد"_qs + kFloatTail << u"\u200E'عدد"_qs + kFloatTail;

        // A long run without a place to wrap gets one after every 40 code
        // units, never inside a character.
        const QString digits = "'" + Repeated(u"7"_qs, 100) + "'";
        // With its quotes the run is 102 units: 40 (quote and 39 digits), 40, then 22.
        QTest::newRow("a run of 100 digits: a place to wrap every 40") << digits << digits.first(40) + kZeroWidthSpace + digits.sliced(40, 40) + kZeroWidthSpace + digits.sliced(80);
        // The quote, the letter and 38 digits make the first 40; counting the added mark would
        // leave room for only 37 digits.
        QTest::newRow("a left-to-right mark in front is not counted") << u"'\u05D0"_qs + Repeated(u"7"_qs, 100) << u"\u200E'\u05D0"_qs + Repeated(u"7"_qs, 38) + kZeroWidthSpace + Repeated(u"7"_qs, 40) + kZeroWidthSpace + Repeated(u"7"_qs, 22);
        // The pair takes units 40 and 41, so the first piece grows to 41 units.
        QTest::newRow("a surrogate pair at the 40th unit: the place after it") << Repeated(u"a"_qs, 39) + u"𝐀"_qs + Repeated(u"a"_qs, 10) << Repeated(u"a"_qs, 39) + u"𝐀"_qs + kZeroWidthSpace + Repeated(u"a"_qs, 10);
    }
    // clang-format on
    void shownForm() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(window::ShownMessage(message), shown);
        // The std::string overload gets the same text as UTF-8; the string's own length carries it
        // past an embedded \0.
        QCOMPARE(window::ShownMessage(message.toStdString(), ""), shown);
    }
};

QTEST_APPLESS_MAIN(ShownMessageTests)
#include "shown_message_tests.moc"
