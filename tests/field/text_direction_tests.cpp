// The direction kept up to date from each edit against Qt's own answer for
// the whole text (what QLineEdit lays its text out by), over edits that
// move, remove or hide the letter that decides it.
#include <QRandomGenerator>
#include <QTest>

#include "field/text_direction.h"

namespace {

// Letters of both directions, digits and spaces (no direction), the marks
// that open and close an isolate, and the halves of a right-to-left letter
// beyond the 16-bit range.
const QString kAlphabet =
    QString::fromUtf16(u"a\u05D0\u0645 1\u2067\u2066\u2069") + QString::fromUtf16(u"\U00010800");

bool SameAsQt(const field::TextDirection& direction, const QString& text) {
    return direction.right_to_left() == text.isRightToLeft();
}

// The text's code units in hex, for a failure message.
QByteArray Units(const QString& text) {
    QByteArray units;
    for (const QChar c : text) units += QByteArray::number(c.unicode(), 16) + ' ';
    return units;
}

}  // namespace

class TextDirectionTests : public QObject {
    Q_OBJECT

private slots:
    // clang-format off
    void edits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<bool>("decided");
        QTest::newRow("a letter after digits") << "123" << 3 << 0 << u"\u05D0"_qs << true;
        QTest::newRow("a letter before the deciding one") << "1a" << 0 << 0 << u"\u05D0"_qs << true;
        QTest::newRow("digits before the deciding letter") << u"1\u05D0"_qs << 1 << 0 << "99" << true;
        QTest::newRow("a letter after the deciding one") << "a" << 1 << 0 << u"\u05D0"_qs << true;
        QTest::newRow("the deciding letter removed") << u"1a \u05D0"_qs << 1 << 1 << "" << true;
        QTest::newRow("the only letter removed") << "1a2" << 1 << 1 << "" << false;
        QTest::newRow("the deciding letter replaced") << "a" << 0 << 1 << u"\u0645"_qs << true;
        QTest::newRow("the letter put in an isolate") << u"\u05D0a"_qs << 0 << 0 << u"\u2066"_qs << false;
        QTest::newRow("an isolate closed before a letter") << u"\u2067\u05D0 a"_qs << 2 << 0 << u"\u2069"_qs << true;
        QTest::newRow("an isolate's close removed") << u"\u2067\u05D0\u2069a"_qs << 2 << 1 << "" << false;
        QTest::newRow("the halves of a letter joined") << u"1"_qs + QChar(0xD802) << 2 << 0 << QString(QChar(0xDC00)) << true;
        QTest::newRow("the halves of a letter parted") << QString::fromUtf16(u"1\U00010800a") << 1 << 1 << "" << true;
    }
    // clang-format on

    void edits() {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(int, removed);
        QFETCH(QString, inserted);
        QFETCH(bool, decided);
        field::TextDirection direction;
        direction.Reset(text);
        QVERIFY(SameAsQt(direction, text));
        text.replace(position, removed, inserted);
        direction.Update(text, position, removed, int(inserted.size()));
        QVERIFY2(SameAsQt(direction, text), Units(text));
        QCOMPARE(direction.decided(), decided);
    }

    // Random edits of short texts made of the alphabet's pieces.
    void randomEditsAgreeWithQt() {
        QRandomGenerator random(16);
        for (int run = 0; run < 2000; ++run) {
            QString text;
            field::TextDirection direction;
            direction.Reset(text);
            for (int edit = 0; edit < 20; ++edit) {
                const int position = random.bounded(int(text.size()) + 1);
                const int removed = random.bounded(int(text.size()) - position + 1) / 2;
                QString inserted;
                for (int n = random.bounded(3); n > 0; --n) {
                    inserted += kAlphabet[random.bounded(int(kAlphabet.size()))];
                }
                text.replace(position, removed, inserted);
                direction.Update(text, position, removed, int(inserted.size()));
                QVERIFY2(SameAsQt(direction, text), Units(text));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TextDirectionTests)
#include "text_direction_tests.moc"
