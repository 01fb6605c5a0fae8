// The decimal separator under node. The C library of the WebAssembly build
// sees neither the process's environment nor any locale data, so the
// locale is named by node's environment (LC_ALL, LC_NUMERIC, LANG: the
// first that is set and not empty, as on Linux) and its separator comes
// from node's own locale data (Intl). A locale that node does not know
// gives ".", as one that is not installed does on Linux.
#include <emscripten.h>

#include "runtime/decimal_separator.h"

namespace rt {
namespace {

// The separator's character code, or 0 when the locale has no one-byte one.
// clang-format off
EM_JS(int, NodeLocaleSeparator, (), {
    const env = process.env;
    const name = env.LC_ALL || env.LC_NUMERIC || env.LANG || "";
    const language = name.split(/[.@]/)[0].replace(/_/g, "-");
    if (language === "" || language === "C" || language === "POSIX") return 0;
    try {
        if (Intl.NumberFormat.supportedLocalesOf([language]).length === 0) return 0;
        const parts = new Intl.NumberFormat(language).formatToParts(1.5);
        const decimal = parts.find(function(part) { return part.type === "decimal"; });
        if (!decimal || decimal.value.length !== 1) return 0;
        const code = decimal.value.charCodeAt(0);
        return code < 0x80 ? code : 0;
    } catch (error) {
        return 0;  // a name that is no language tag
    }
});
// clang-format on

}  // namespace

void ReadDecimalSeparatorFromLocale() {
    const int code = NodeLocaleSeparator();
    SetDecimalSeparator(code != 0 ? static_cast<char>(code) : '.');
}

}  // namespace rt
