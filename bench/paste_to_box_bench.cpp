// What a user waits for with a huge text on the clipboard: Ctrl+V into the
// chi-square field, the field repainted, a click on "Calc", and the error
// box painted on screen. The real window on the offscreen platform; the
// time runs from the paste to the box's first paint.
//
// And the keys after such a paste, each until the field is repainted: the
// first key once took a copy of the whole text (the field still shared it
// with the clipboard and its undo history), the later ones did not. Every
// key should answer within a frame, 16 ms. (The paste beside the X
// clipboard's own transfer, under a real X server: drive_window.py
// measure_paste.)
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <string>

#include "field/tedit.h"
#include "window/main_window.h"

namespace {

void SendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers,
             const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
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
        Form1->Edit1->setText(QString());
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

// The keys measured, each at the cursor where the paste left it (the end),
// or at the start.
enum class Keystroke { TypeAtEnd, Backspace, Home, TypeAtStart };

void Press(TEdit* field, Keystroke keystroke) {
    switch (keystroke) {
    case Keystroke::TypeAtEnd:
    case Keystroke::TypeAtStart:
        SendKey(field, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        break;
    case Keystroke::Backspace:
        SendKey(field, Qt::Key_Backspace, Qt::NoModifier);
        break;
    case Keystroke::Home:
        SendKey(field, Qt::Key_Home, Qt::NoModifier);
        break;
    }
}

// range(0): the pasted size; range(1): the key; range(2): 0 for the first
// key after the paste, 1 for the key after that same key.
void BM_KeyAfterHugePaste(benchmark::State& state) {
    const QString huge(state.range(0), u'9');
    const auto keystroke = Keystroke(state.range(1));
    const bool later = state.range(2) == 1;
    QGuiApplication::clipboard()->setText(huge);
    TEdit* field = Form1->Edit1;
    for (auto _ : state) {
        field->setText(QString());
        field->setFocus();
        SendKey(field, Qt::Key_V, Qt::ControlModifier);
        if (keystroke == Keystroke::TypeAtStart) field->setCursorPosition(0);
        field->repaint();
        if (later) {
            Press(field, keystroke);
            field->repaint();
        }
        QElapsedTimer elapsed;
        elapsed.start();
        Press(field, keystroke);
        field->repaint();
        state.SetIterationTime(elapsed.nsecsElapsed() / 1e9);
    }
    static const char* const kNames[] = {"x at the end", "Backspace", "Home", "x at the start"};
    state.SetLabel(std::string(kNames[state.range(1)]) + (later ? ", later key" : ", first key"));
    field->setText(QString());
}
BENCHMARK(BM_KeyAfterHugePaste)
    ->ArgsProduct({{16 << 20}, {0, 1, 2, 3}, {0, 1}})
    ->Args({64 << 20, 0, 0})
    ->Args({64 << 20, 3, 0})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    window::CreateForm1();
    Form1->show();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window::DestroyForm1();
    return 0;
}
