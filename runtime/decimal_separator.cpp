#include "runtime/decimal_separator.h"

#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace rt {
namespace {

char FromEnvironment() {
    locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return '.';
    const char* radix = nl_langinfo_l(RADIXCHAR, locale);
    const char result =
        (radix != nullptr && std::strlen(radix) == 1 && static_cast<unsigned char>(radix[0]) < 0x80)
            ? radix[0]
            : '.';
    freelocale(locale);
    return result;
}

// "." until the program reads the locale's (rt::StartUp).
char g_separator = '.';

}  // namespace

char DecimalSeparator() { return g_separator; }
void ReadDecimalSeparatorFromLocale() { g_separator = FromEnvironment(); }
void SetDecimalSeparator(char separator) { g_separator = separator; }

}  // namespace rt
