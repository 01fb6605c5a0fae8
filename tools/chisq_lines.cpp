// chisq-lines: the calculation command for scripts and tests.
//
// Reads lines "CHI<TAB>DF" from standard input (split at the first TAB; a
// line without one has an empty DF; a trailing CR is dropped) and writes for
// each exactly one line: the result line as the window appends it, or
// "error: " and the text the error box would show. Numbers use the decimal
// separator of the locale (LC_NUMERIC), as in the window.
#include <iostream>
#include <string>

#include "app/calculation.h"
#include "app/error_text.h"
#include "runtime/decimal_separator.h"
#include "runtime/exceptions.h"
#include "runtime/fpu_control.h"

namespace {

std::string Answer(const std::string& line) {
    const std::size_t tab = line.find('\t');
    const std::string chi_text = line.substr(0, tab);
    const std::string df_text = tab == std::string::npos ? "" : line.substr(tab + 1);
    try {
        return app::Calculate(chi_text, df_text);
    } catch (const rt::Exception& e) {
        return "error: " + app::ErrorDisplayText(e.Message());
    }
}

}  // namespace

int main() {
    rt::SetFloatingPointDefaults();
    rt::ReadDecimalSeparatorFromLocale();
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::cout << Answer(line) << '\n';
    }
    std::cout.flush();
    return 0;
}
