// Where the field's cursor may stand and where its word moves stop, found
// near the position alone, against QTextLayout's answers over the whole
// text (what QLineEdit uses) at every position of a table of texts.
#include <QTest>
#include <QTextLayout>

#include "field/text_boundaries.h"

namespace {

// The text as a field shows it: QLineEdit lays out and moves over this.
QString Shown(QString text) {
    for (QChar& c : text) {
        if (field::IsShownAsSpace(c)) c = u' ';
    }
    return text;
}

}  // namespace

class TextBoundariesTests : public QObject {
    Q_OBJECT

private slots:
    // clang-format off
    void asQTextLayout_data() {
        QTest::addColumn<QString>("text");
        // Whether the answers hold from inside a character too, not just
        // from where the cursor may stand.
        QTest::addColumn<bool>("from_inside");
        QTest::newRow("words and punctuation") << "alpha beta.gamma, delta--epsilon  zeta" << true;
        QTest::newRow("symbols") << "a+b (c) \"d\" x_y 1.5e3 \\dir\\f ~t @u #v $w ?! ^&*" << true;
        QTest::newRow("non-ASCII") << u"naïve café, 東京タワー x\u00A0y \u3000z"_qs << true;
        QTest::newRow("control characters") << u"ab\u0001cd\tef\u2028gh\uFFFCij\r\nkl\n"_qs << true;
        QTest::newRow("surrogate pairs") << QString::fromUtf16(u"a\U0001F600b \U0001D11E\U0001D11F") << true;
        QTest::newRow("combining marks") << u"e\u0301a\u0308\u0323 x\u0301\u0302\u0303"_qs << true;
        QTest::newRow("emoji sequences") << QString::fromUtf16( u"x\U0001F468\u200D\U0001F469\u200D\U0001F467y\U0001F44D\U0001F3FD" u"1\uFE0F\u20E3") << true;
        QTest::newRow("hangul jamo and indic") << u"\u1100\u1161\u11A8\u1100\u1161 क्षि"_qs << true;
        // Longer than the stretch looked at around a position: whole flags
        // still pair up from the start of the run, as seen from every place
        // the cursor may stand. (From the middle of a flag the stretch
        // would begin in another flag and pair wrongly.)
        QTest::newRow("forty flags") << "x" + QString::fromUtf16(u"\U0001F1E9\U0001F1EA").repeated(40) << false;
        // Odd runs: the last letter stands alone, seen from anywhere.
        QTest::newRow("thirty-three flag letters") << "x" + QString::fromUtf16(u"\U0001F1E9\U0001F1EA").repeated(16) + QString::fromUtf16(u"\U0001F1E9") + "y" << false;
        // Clusters longer than the stretch first looked at are never split.
        QTest::newRow("a letter with 200 accents") << "ab" + u"\u0301"_qs.repeated(200) + "cd" << true;
        QTest::newRow("an emoji sequence joined after 150 modifiers") << QString::fromUtf16(u"x\U0001F468") + u"\uFE0F"_qs.repeated(150) + QString::fromUtf16(u"\u200D\U0001F469y\U0001F469") << false;
        QTest::newRow("long words") << QStringLiteral("0123456789").repeated(30) + " " + QStringLiteral("ab.").repeated(60) << true;
    }
    // clang-format on

    void asQTextLayout() {
        QFETCH(QString, text);
        QFETCH(bool, from_inside);
        QTextLayout layout(Shown(text));
        const int size = int(text.size());
        for (int p = 0; p <= size; ++p) {
            if (!from_inside && !layout.isValidCursorPosition(p)) continue;
            const QByteArray at = "at " + QByteArray::number(p);
            QVERIFY2(field::NextCursorPosition(text, p) == layout.nextCursorPosition(p), at);
            QVERIFY2(field::PreviousCursorPosition(text, p) == layout.previousCursorPosition(p),
                     at);
            const int at_or_before =
                layout.isValidCursorPosition(p) ? p : layout.previousCursorPosition(p);
            QVERIFY2(field::CursorPositionAtOrBefore(text, p) == at_or_before, at);
            QVERIFY2(field::NextWordPosition(text, p) ==
                         layout.nextCursorPosition(p, QTextLayout::SkipWords),
                     at);
            QVERIFY2(field::PreviousWordPosition(text, p) ==
                         layout.previousCursorPosition(p, QTextLayout::SkipWords),
                     at);
        }
    }

    // A cluster longer than the stretch looked at is split between its
    // code points, never inside a surrogate pair, and the moves still go
    // all the way through it in both directions.
    // clang-format off
    void overlongClusters_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("combining marks") << "a" + u"\u0301"_qs.repeated(150) + "b";
        QTest::newRow("combining marks outside the BMP") << "a" + QString::fromUtf16(u"\U0001D165").repeated(100) + "b";
        QTest::newRow("emoji joined") << QString::fromUtf16(u"\U0001F468\u200D").repeated(60) + "b";
    }
    // clang-format on

    void overlongClusters() {
        QFETCH(QString, text);
        const int size = int(text.size());
        const auto splits_pair = [&](int p) {
            return p > 0 && p < size && text[p - 1].isHighSurrogate() && text[p].isLowSurrogate();
        };
        int steps = 0;
        for (int p = 0; p < size; p = field::NextCursorPosition(text, p), ++steps) {
            QVERIFY2(!splits_pair(p), QByteArray::number(p));
            QVERIFY(steps < size);
        }
        steps = 0;
        for (int p = size; p > 0; p = field::PreviousCursorPosition(text, p), ++steps) {
            QVERIFY2(!splits_pair(p), QByteArray::number(p));
            QVERIFY(steps < size);
        }
        for (int p = 0; p <= size; ++p) {
            const int at_or_before = field::CursorPositionAtOrBefore(text, p);
            QVERIFY2(at_or_before <= p && !splits_pair(at_or_before), QByteArray::number(p));
        }
    }
};

QTEST_MAIN(TextBoundariesTests)
#include "text_boundaries_tests.moc"
