// The window on a screen of 144 logical dpi (run with QT_FONT_DPI=144): the
// font grows to 18 pixels, positions and sizes by 18/12, the outer size
// stays and the window scrolls to show what no longer fits.
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "field/tedit.h"
#include "tests/support/form_fixture.h"
#include "window/layout_scale.h"
#include "window/main_window.h"

// Checks the scaling arithmetic by itself, then the geometry of an open window. The factor is the
// text height over 12, so a height of 12 leaves values unchanged. The arithmetic rows need no
// window; the second test opens the form and closes it again.
class ScaledLayoutTests : public QObject {
    Q_OBJECT

private slots:
    // clang-format off
    void scalingRoundsHalvesAwayFromZero_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("text_height");
        QTest::addColumn<int>("scaled");
        QTest::newRow("designed height") << 449 << 12 << 449;
        // Rounding halves to the even neighbour would give 112 here.
        QTest::newRow("one and a half") << 75 << 18 << 113;  // 112.5
        QTest::newRow("below a half") << 25 << 13 << 27;     // 27.08
        QTest::newRow("smaller font") << 121 << 10 << 101;   // 100.83
        QTest::newRow("half at 15") << 2 << 15 << 3;         // 2.5
        // -2 * 15 / 12 is -2.5; rounding halves upwards would give -2.
        QTest::newRow("negative half") << -2 << 15 << -3;
        QTest::newRow("zero") << 0 << 18 << 0;
        // Multiplying by a height of 0 would collapse every size, so heights of 0 or less return
        // the value as it is.
        QTest::newRow("no font: height 0") << 449 << 0 << 449;
        QTest::newRow("no font: height -1") << 75 << -1 << 75;
    }
    // clang-format on
    void scalingRoundsHalvesAwayFromZero() {
        QFETCH(int, value);
        QFETCH(int, text_height);
        QFETCH(int, scaled);
        QCOMPARE(window::ScaleToTextHeight(value, text_height), scaled);
    }

    void windowScalesItsControlsNotItsSize() {
        QVERIFY(test_support::OpenForm1());
        // The numbers below hold only for this font height.
        QCOMPARE(QFontInfo(Form1->font()).pixelSize(), 18);
        // From the designed 208, 56, 121, 20: the width is 181.5, rounded to 182.
        QCOMPARE(Form1->Edit1->geometry(), QRect(312, 84, 182, 30));
        QCOMPARE(Form1->Memo1->geometry(), QRect(60, 216, 674, 386));
        QCOMPARE(Form1->Button2->geometry(), QRect(816, 396, 113, 38));
        QCOMPARE(Form1->Label2->pos(), QPoint(216, 132));
        QCOMPARE(Form1->frameGeometry(), QRect(192, 114, 696, 480));

        auto* area = Form1->findChild<QScrollArea*>();
        // Button2 ends at 816 + 113 = 929, past the outer width of 696, and Memo1 at 216 + 386 =
        // 602, past the height of 480, so both bars are needed.
        QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
        QVERIFY(area->verticalScrollBar()->isVisible());
        test_support::CloseForm1();
    }
};

QTEST_MAIN(ScaledLayoutTests)
#include "scaled_layout_tests.moc"
