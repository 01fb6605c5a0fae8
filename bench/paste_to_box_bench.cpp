// What a user waits for with a huge text on the clipboard: Ctrl+V into the
// chi-square field, the field repainted, a click on "Calc", and the error
// box painted on screen. The real window on the offscreen platform; the
// time runs from the paste to the box's first paint.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>

#include "app/main_window.h"
#include "app/tedit.h"

namespace {

void SendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(widget, &release);
}

// A left click in the middle of `widget`, through the application so that
// the click moves the focus as a real one does.
void Click(QWidget* widget) {
    const QPointF local(widget->width() / 2.0, widget->height() / 2.0);
    const QPointF global = widget->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

void BM_PasteToErrorBox(benchmark::State& state) {
    const QString piece = state.range(1) == 0 ? QStringLiteral("9") : QStringLiteral("カイ 3.84\n");
    const QString huge = piece.repeated(state.range(0) / piece.size());
    QGuiApplication::clipboard()->setText(huge);
    for (auto _ : state) {
        Form1->Edit1->clear();
        Form1->Edit2->setText(QStringLiteral("1"));
        Form1->Edit1->setFocus();
        QApplication::processEvents();

        QElapsedTimer elapsed;
        qint64 box_shown_ns = -1;
        // The box's own event loop runs this once the box is up.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                box->repaint();
                box_shown_ns = elapsed.nsecsElapsed();
                box->accept();
            }
        });
        elapsed.start();
        SendKey(Form1->Edit1, Qt::Key_V, Qt::ControlModifier);
        Form1->Edit1->repaint();
        Click(Form1->CalcButton);
        if (box_shown_ns < 0) {
            state.SkipWithError("no error box");
            break;
        }
        state.SetIterationTime(box_shown_ns / 1e9);
    }
    state.SetLabel(state.range(1) == 0 ? "digits" : "lines");
}
BENCHMARK(BM_PasteToErrorBox)
    ->ArgsProduct({{1 << 20, 16 << 20}, {0, 1}})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    app::CreateForm1();
    Form1->show();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    app::DestroyForm1();
    return 0;
}
