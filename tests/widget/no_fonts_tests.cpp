// The window on a machine without fonts (run with FONTCONFIG_FILE naming a
// configuration without font directories): Qt measures a text height of 0
// or less, and the controls keep their designed places and sizes instead of
// shrinking to nothing. Calculations work as ever.
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "field/tedit.h"
#include "tests/support/form_fixture.h"
#include "window/main_window.h"

class NoFontsTests : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(test_support::OpenForm1()); }
    void cleanup() { test_support::CloseForm1(); }

    void controlsKeepTheirDesignedGeometry() {
        // Without this the test would not show what it claims.
        QVERIFY2(QFontInfo(Form1->font()).pixelSize() <= 0,
                 "a font was found: FONTCONFIG_FILE should name no_fonts.conf");
        QCOMPARE(Form1->Edit1->geometry(), QRect(208, 56, 121, 20));
        QCOMPARE(Form1->Edit2->geometry(), QRect(208, 88, 121, 20));
        QCOMPARE(Form1->Memo1->geometry(), QRect(40, 144, 449, 257));
        QCOMPARE(Form1->CalcButton->geometry(), QRect(544, 120, 75, 25));
        QCOMPARE(Form1->Button2->geometry(), QRect(544, 264, 75, 25));
        QCOMPARE(Form1->Label1->pos(), QPoint(128, 56));
        QCOMPARE(Form1->Label2->pos(), QPoint(144, 88));
        QCOMPARE(Form1->frameGeometry(), QRect(192, 114, 696, 480));
    }

    void calculationAppendsItsLine() {
        Form1->Edit1->setText(QStringLiteral("3.841459"));
        Form1->Edit2->setText(QStringLiteral("1"));
        QTest::mouseClick(Form1->CalcButton, Qt::LeftButton);
        QVERIFY(Form1->Memo1->toPlainText().endsWith(
            QStringLiteral("Prob(カイジジョウ <=3.8415) =0.950     df = 1\n")));
    }
};

QTEST_MAIN(NoFontsTests)
#include "no_fonts_tests.moc"
