// The window as it opens: texts, state, placement of every control, how it
// behaves when resized, and its icon.
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "field/tedit.h"
#include "tests/support/form_fixture.h"
#include "tests/support/modal_box_watch.h"
#include "window/application_icon.h"
#include "window/main_window.h"

using test_support::ClientArea;
using test_support::kPrompt;

namespace {

// Finds the first QScrollArea below the window, or null if there is none. Memo1 does not match, as
// QPlainTextEdit derives from QAbstractScrollArea and not from QScrollArea.
QScrollArea* WindowScrollArea() { return Form1->findChild<QScrollArea*>(); }

}  // namespace

// Every test gets a newly opened window from the fixture, so resizing, scrolling or replacing the
// log's text in one does not reach the next.
class FormStartTests : public test_support::FormTest {
    Q_OBJECT

private slots:
    void opensEmptyWithThePromptAndFocusInTheFirstField() {
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(Form1->Edit1->text(), QString());
        QCOMPARE(Form1->Edit2->text(), QString());
        // Nothing to undo: Ctrl+Z does not bring back the fields' first texts.
        QVERIFY(!Form1->Edit1->isUndoAvailable());
        QVERIFY(!Form1->Edit2->isUndoAvailable());
        // The prompt's line is already ended, so the first result starts on a row of its own.
        QCOMPARE(Form1->Memo1->toPlainText(), kPrompt + u'\n');
        QCOMPARE(Form1->Label1->text(), QStringLiteral("カイジジョウ = "));
        QCOMPARE(Form1->Label2->text(), QStringLiteral("ジュウド = "));
        QCOMPARE(Form1->CalcButton->text(), QStringLiteral("Calc"));
        QCOMPARE(Form1->Button2->text(), QStringLiteral("Close"));
        QCOMPARE(QApplication::focusWidget(), Form1->Edit1);
    }

    void opensAtItsPlaceAndSizeWithoutAFrame() {
        // The offscreen platform draws no frame: outer and client size agree.
        QCOMPARE(Form1->frameGeometry(), QRect(192, 114, 696, 480));
    }

    // clang-format off
    void controlsStandWhereTheLayoutPutsThem_data() {
        // The name is the control's object name, by which the test looks it up; a control without
        // one is not found.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("Edit1") << "Edit1" << QRect(208, 56, 121, 20);
        QTest::newRow("Edit2") << "Edit2" << QRect(208, 88, 121, 20);
        QTest::newRow("Memo1") << "Memo1" << QRect(40, 144, 449, 257);
        QTest::newRow("CalcButton") << "CalcButton" << QRect(544, 120, 75, 25);
        QTest::newRow("Button2") << "Button2" << QRect(544, 264, 75, 25);
        // Labels size themselves to their captions; their corner is fixed.
        QTest::newRow("Label1") << "Label1" << QRect(128, 56, 0, 0);
        QTest::newRow("Label2") << "Label2" << QRect(144, 88, 0, 0);
    }
    // clang-format on
    void controlsStandWhereTheLayoutPutsThem() {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        auto* control = Form1->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->parentWidget(), ClientArea());
        // The labels' rows have a width and height of 0, which makes the rectangle empty; only the
        // corner is then taken from the table.
        if (rect.isEmpty()) {
            QCOMPARE(control->pos(), rect.topLeft());
            // The size must equal the hint, so a label cut off or stretched fails. Both fields
            // begin at x = 208, so Edit1 serves for both labels: Label1 at 128 may be at most 80
            // pixels wide (128 + 80 - 1 = 207), Label2 at 144 at most 64.
            QCOMPARE(control->size(), control->sizeHint());
            // The caption fits left of its field.
            QVERIFY(control->geometry().right() < Form1->Edit1->x());
        } else {
            QCOMPARE(control->geometry(), rect);
        }
    }

    void fontIsAJapaneseGothicOfTwelvePixels() {
        // QFontInfo tells which font is really used after substitution, while the QFont itself
        // would only repeat what was asked for.
        const QFontInfo info(Form1->Label1->font());
        QCOMPARE(info.pixelSize(), 12);
        // fonts-ipafont-gothic is installed with the program; the designed
        // family only exists where its vendor's fonts are.
        QVERIFY2(info.family() == QStringLiteral("IPAPGothic") ||
                     info.family() == QStringLiteral("ＭＳ Ｐゴシック"),
                 qPrintable(info.family()));
        QCOMPARE(Form1->Memo1->font(), Form1->font());
    }

    void isAnOrdinaryResizableWindowWithoutMinimumSize() {
        const Qt::WindowFlags flags = Form1->windowFlags();
        QVERIFY(flags.testFlag(Qt::Window));
        QVERIFY(!Form1->isModal());
        Form1->showMaximized();
        // Window state and size changes may arrive later through the event loop, so they are
        // polled. The window has to be back to normal before the resize below.
        QTRY_VERIFY(Form1->isMaximized());
        Form1->showNormal();
        QCOMPARE(Form1->minimumSize(), QSize(0, 0));
        // Far smaller than any row of controls, so a minimum size imposed by a layout would show
        // up here.
        Form1->resize(40, 30);
        QTRY_COMPARE(Form1->size(), QSize(40, 30));
    }

    void smallWindowScrollsAndKeepsControlsInPlace() {
        QScrollArea* area = WindowScrollArea();
        QVERIFY(area != nullptr);
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        QVERIFY(!area->verticalScrollBar()->isVisible());

        // Both directions are too small: the buttons reach to x = 619 (544 + 75) and the log to y
        // = 401 (144 + 257), so both bars are needed.
        Form1->resize(300, 200);
        QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
        QVERIFY(area->verticalScrollBar()->isVisible());
        // These positions are relative to the client area, which moves as a whole when scrolled;
        // they change only if a layout rearranges the controls.
        QCOMPARE(Form1->Memo1->geometry(), QRect(40, 144, 449, 257));
        QCOMPARE(Form1->Button2->geometry(), QRect(544, 264, 75, 25));
        // Scrolled to the end, the last control's far corner is reachable.
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        // QRect's bottomRight is the last pixel inside, here (618, 288). It is mapped to the
        // viewport to see whether scrolling brought it into view.
        const QPoint far_corner = Form1->Button2->geometry().bottomRight();
        QVERIFY(
            area->viewport()->rect().contains(ClientArea()->mapTo(area->viewport(), far_corner)));

        // Large enough for everything, so the bars go again. The client area must return to the
        // window's top left corner, neither left scrolled nor centred.
        Form1->resize(1000, 700);
        QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
        QVERIFY(!area->verticalScrollBar()->isVisible());
        QCOMPARE(Form1->Edit1->geometry(), QRect(208, 56, 121, 20));
        QCOMPARE(ClientArea()->mapTo(Form1, QPoint(0, 0)), QPoint(0, 0));
    }

    void logWrapsWordsAndHasNoScrollBars() {
        QPlainTextEdit* log = Form1->Memo1;
        QCOMPARE(log->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(log->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(log->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!log->isReadOnly());
        // A line longer than the log is wide takes more than one row.
        log->setPlainText(QString(200, u'x') + QStringLiteral(" word"));
        // The text needs more than the log's 449 pixels. The block's line count is the number of
        // rows after wrapping; without wrapping it would stay 1.
        QTRY_VERIFY(log->document()->firstBlock().layout()->lineCount() > 1);
    }

    void windowAndApplicationShowTheIcon() {
        const QIcon icon = window::ApplicationIcon();
        QVERIFY(!icon.isNull());
        // Exactly one size is expected, so adding another image to the icon means extending this
        // list.
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
        QApplication::setWindowIcon(icon);
        // The icon is set on the application after the window was made. A window without an icon
        // of its own reports the application's, and equal cache keys show it is that same icon.
        QCOMPARE(Form1->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    }
};

QTEST_MAIN(FormStartTests)
#include "form_start_tests.moc"
