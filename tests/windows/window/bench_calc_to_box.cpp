// The window's own share of "Calc" on a huge field, under Wine: from the
// field's UTF-16 text to the text the error box shows (the copy out of the
// field, UTF-8 for the command, the command's error, the "." rule, UTF-16
// again, the shortened form), without the controls. Under Wine 8 the paste
// into the edit control itself grows faster than the text (drive_window's
// measure_paste); this is what the program adds to it.
//   bench_calc_to_box.exe [MIB [RUNS]]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "command/calculation.h"
#include "command/error_text.h"
#include "runtime/exceptions.h"
#include "runtime/start_up.h"
#include "windows/window/shown_message.h"
#include "windows/window/wide_text.h"

int wmain(int argc, wchar_t** argv) {
    rt::StartUp();
    const int mebibytes = argc > 1 ? std::wcstol(argv[1], nullptr, 10) : 16;
    const int runs = argc > 2 ? std::wcstol(argv[2], nullptr, 10) : 5;
    const std::wstring field(static_cast<std::size_t>(mebibytes) << 20, L'9');
    std::vector<double> times;
    std::size_t shown_length = 0;
    for (int run = 0; run < runs; ++run) {
        const auto begin = std::chrono::steady_clock::now();
        const std::wstring copied = field;  // GetWindowTextW's copy
        try {
            const std::string chi = window::Utf8FromWide(copied);
            command::Calculate(chi, "1");
        } catch (const rt::Exception& error) {
            const std::wstring text =
                window::WideFromUtf8(command::ErrorDisplayText(error.Message()));
            shown_length = window::ShownMessage(text).size();
        }
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                .count());
    }
    std::sort(times.begin(), times.end());
    std::printf(
        "%d MiB field to the box's text: median %.0f ms (%.0f-%.0f) over %d runs; "
        "%zu characters shown\n",
        mebibytes, times[times.size() / 2], times.front(), times.back(), runs, shown_length);
    return 0;
}
