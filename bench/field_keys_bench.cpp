// What one key press costs in the window's field, repaint included, with
// the texts that make the field work hardest: a text of 20,000 characters
// (laid out as a stretch that starts on a shaping piece, measured once), the
// same words at 16 MB, and 16 MB of letters carrying more accents than the
// boundary search first looks at. A key should answer well within a frame
// (16 ms) in each.
#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

#include "field/tedit.h"

namespace {

enum Text { kWords20k, kWords16M, kAccents16M };
enum Keys { kLeftRight, kTypeErase, kEndHome };

QString TextOf(int text) {
    const QString words = QStringLiteral("lorem ipsum, dolor sit amet. ");
    switch (text) {
    case kWords20k:
        return words.repeated(20000 / words.size());
    case kWords16M:
        return words.repeated((16 << 20) / words.size());
    default: {
        // "e" and 100 combining acute accents: one character of 101 units.
        const QString accented = u'e' + QString(100, QChar(0x0301));
        return accented.repeated((16 << 20) / accented.size());
    }
    }
}

void SendKey(QWidget* widget, int key, const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// Each iteration is two keys that undo each other's move, each followed by
// a repaint, so the text and view stay as they were.
void BM_FieldKeys(benchmark::State& state) {
    QWidget window;
    auto* field = new TEdit(QString(), &window);
    field->setGeometry(10, 10, 160, field->sizeHint().height());
    window.show();
    field->setFocus();
    field->setText(TextOf(int(state.range(0))));
    field->setCursorPosition(int(field->text().size() / 2));
    field->repaint();
    const int keys = int(state.range(1));
    for (auto _ : state) {
        switch (keys) {
        case kLeftRight:
            SendKey(field, Qt::Key_Left);
            field->repaint();
            SendKey(field, Qt::Key_Right);
            field->repaint();
            break;
        case kTypeErase:
            SendKey(field, Qt::Key_X, QStringLiteral("x"));
            field->repaint();
            SendKey(field, Qt::Key_Backspace);
            field->repaint();
            break;
        default:
            SendKey(field, Qt::Key_End);
            field->repaint();
            SendKey(field, Qt::Key_Home);
            field->repaint();
            break;
        }
    }
    static const char* const kTexts[] = {"20k words", "16M words", "16M accents"};
    static const char* const kKeys[] = {"left+right", "type+erase", "end+home"};
    state.SetLabel(std::string(kTexts[state.range(0)]) + ", " + kKeys[keys]);
}
BENCHMARK(BM_FieldKeys)
    ->ArgsProduct({{kWords20k, kWords16M, kAccents16M}, {kLeftRight, kTypeErase, kEndHome}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
