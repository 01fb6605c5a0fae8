// Where the window opens: the designed place and size where they fit the
// screen's free area, otherwise inside it. Run on a screen of 512 x 384,
// smaller than the window's 696 x 480 both ways (1024 x 768 at QT_SCALE_FACTOR=2).
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "tests/support/form_fixture.h"
#include "window/main_window.h"
#include "window/window_placement.h"

namespace {

const QRect kDesigned(192, 114, 696, 480);

}  // namespace

class WindowPlacementTests : public QObject {
    Q_OBJECT

private slots:
    // clang-format off
    void frameFitsTheArea_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("frame");
        QTest::newRow("fits") << QRect(0, 0, 1024, 768) << kDesigned;
        QTest::newRow("fits exactly") << QRect(192, 114, 696, 480) << kDesigned;
        QTest::newRow("panels around, still fits") << QRect(48, 24, 976, 744) << kDesigned;
        QTest::newRow("800 x 600: right edge") << QRect(0, 0, 800, 600) << QRect(104, 114, 696, 480);
        QTest::newRow("bottom edge, panel on top") << QRect(0, 32, 1024, 536) << QRect(192, 88, 696, 480);
        QTest::newRow("area right of the place") << QRect(300, 200, 800, 600) << QRect(300, 200, 696, 480);
        // QT_SCALE_FACTOR=2 on 1280 x 1024: 640 x 512 logical pixels.
        QTest::newRow("narrower only") << QRect(0, 0, 640, 512) << QRect(0, 32, 640, 480);
        QTest::newRow("smaller both ways") << QRect(0, 0, 640, 400) << QRect(0, 0, 640, 400);
        QTest::newRow("smaller, offset") << QRect(10, 20, 300, 200) << QRect(10, 20, 300, 200);
        QTest::newRow("no screen") << QRect() << kDesigned;
    }
    // clang-format on
    void frameFitsTheArea() {
        QFETCH(QRect, available);
        QFETCH(QRect, frame);
        QCOMPARE(window::FitToArea(kDesigned, available), frame);
    }

    void windowOpensAtTheSizeOfASmallScreenAndScrolls() {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(available, QRect(0, 0, 512, 384));
        QVERIFY(test_support::OpenForm1());
        // The offscreen platform draws no frame: the frame is the window.
        QCOMPARE(Form1->frameGeometry(), available);

        auto* area = Form1->findChild<QScrollArea*>();
        QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
        QVERIFY(area->verticalScrollBar()->isVisible());
        // Each button can be scrolled into view, whole.
        for (QPushButton* button : {Form1->CalcButton, Form1->Button2}) {
            area->ensureWidgetVisible(button, 0, 0);
            const QRect shown(button->mapTo(area->viewport(), QPoint(0, 0)), button->size());
            QVERIFY2(area->viewport()->rect().contains(shown), qPrintable(button->text()));
        }
        test_support::CloseForm1();
    }
};

QTEST_MAIN(WindowPlacementTests)
#include "window_placement_tests.moc"
