#include "web/page_bridge.h"

#include "chisq/de_integrate.h"
#include "command/error_report.h"
#include "command/error_text.h"
#include "form/application_title.h"
#include "form/box_copy.h"
#include "form/form_design.h"
#include "form/log_append.h"
#include "form/shown_message.h"
#include "form/utf16.h"
#include "runtime/decimal_separator.h"
#include "web/page_calculation.h"

namespace web {

namespace {

constexpr double kDesignedTextHeight = 12.0;

// Shown in the log when the integrator gives up: the desktop programs end
// there, a page cannot, so it stops taking input until it is reloaded.
constexpr std::u16string_view kStoppedLine =
    u"反復回数の上限に達したため、計算を停止しました。ページを再読み込みしてください。";

double InEm(int designed_pixels) { return designed_pixels / kDesignedTextHeight; }

}  // namespace

PageDesign Design() {
    PageDesign design{std::u16string(form::kFormCaption), {}};
    for (const form::ControlDesign& control : form::kControls) {
        const form::Rect& r = control.designed;
        design.controls.push_back({std::u16string(control.name), std::u16string(control.caption),
                                   InEm(r.left), InEm(r.top), InEm(r.width), InEm(r.height)});
    }
    return design;
}

std::u16string InitialLog() { return form::AppendedText(u"", form::kPromptLine, kLineBreak); }

void UseDecimalSeparator(std::u16string_view browser_separator) {
    const bool one_ascii = browser_separator.size() == 1 && browser_separator[0] < 0x80;
    rt::SetDecimalSeparator(one_ascii ? static_cast<char>(browser_separator[0]) : '.');
}

std::u16string DialogTitle(std::u16string_view file_name) {
    return form::ApplicationTitle(file_name);
}

std::u16string DialogCopyText(std::u16string_view title, std::u16string_view whole_message,
                              std::u16string_view button) {
    const std::u16string_view buttons[] = {button};
    return form::BoxCopyText(title, whole_message, buttons, kLineBreak);
}

CalcAnswer Calc(std::u16string_view chi_text, std::u16string_view df_text,
                std::u16string_view log_text) {
    CalcAnswer answer;
    std::string line;
    bool limit_reached = false;
    bool failed = false;
    // The command's own error route (out of memory as EOutOfMemory, the
    // floating-point settings given again before the display), with the
    // iteration limit caught first: a page cannot end its program.
    command::RunReportingErrors(
        [&] {
            try {
                line = RunCalculation(form::Utf8FromUtf16(chi_text), form::Utf8FromUtf16(df_text));
            } catch (const chisq::IterationLimitReached& limit) {
                limit_reached = true;
                answer.console_bytes = std::string(limit.Message());
            }
        },
        [&](const std::string& message) {
            failed = true;
            answer.kind = CalcAnswer::Kind::kError;
            // The "." rule applies to the whole message, before the dialog
            // shortens a long one.
            const std::string_view period = command::NeedsFinalPeriod(message) ? "." : "";
            answer.message = form::ShownMessage(message, period);
            answer.whole = form::Utf16FromUtf8(message) + form::Utf16FromUtf8(period);
        });
    if (failed) return answer;

    answer.kind = limit_reached ? CalcAnswer::Kind::kStopped : CalcAnswer::Kind::kAppended;
    answer.line = limit_reached ? std::u16string(kStoppedLine) : form::Utf16FromUtf8(line);
    answer.appended = form::AppendedText(log_text, answer.line, kLineBreak);
    return answer;
}

}  // namespace web
