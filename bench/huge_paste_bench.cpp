// What the program itself spends on a huge pasted text between the click on
// "Calc" and the error box: the field's text to UTF-8, the failing
// conversion with its message, the "." rule and the short form the box
// shows. chisq-bench-paste-to-box measures the whole wait in the window.
#include <QByteArray>
#include <QString>
#include <benchmark/benchmark.h>
#include <string>
#include <string_view>

#include "command/calculation.h"
#include "command/error_text.h"
#include "runtime/decimal_separator.h"
#include "runtime/exceptions.h"
#include "window/shown_message.h"

namespace {

// Digits: a number too large for the extended range. Lines: text that fails
// at its first character but has line breaks to show as symbols. Kana: text
// without a single ASCII character, where the box's cuts cannot lean on one.
const char* const kPieces[] = {"9", "\xE3\x82\xAB\xE3\x82\xA4 3.84\n", "\xE3\x82\xAB\xE3\x82\xA4"};
const char* const kPieceNames[] = {"digits", "lines", "kana"};

void BM_HugePasteToShownMessage(benchmark::State& state) {
    rt::SetDecimalSeparator('.');
    const QString piece = QString::fromUtf8(kPieces[state.range(1)]);
    const QString field = piece.repeated(state.range(0) / piece.size());
    for (auto _ : state) {
        try {
            const QByteArray chi = field.toUtf8();
            command::Calculate(std::string_view(chi.constData(), chi.size()), "1");
        } catch (const rt::Exception& error) {
            const std::string& message = error.Message();
            const QString shown =
                window::ShownMessage(message, command::NeedsFinalPeriod(message) ? "." : "");
            benchmark::DoNotOptimize(shown.data());
        }
    }
    state.SetLabel(kPieceNames[state.range(1)]);
    state.SetItemsProcessed(state.iterations() * field.size());
}
BENCHMARK(BM_HugePasteToShownMessage)
    ->ArgsProduct({{1 << 20, 16 << 20}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
