// The decimal separator of the environment's locale on POSIX systems.
#include <cstring>
#include <langinfo.h>
#include <locale.h>

#include "runtime/decimal_separator.h"

namespace rt {
namespace {

// The locale is read through this thread's locale (uselocale) rather than
// nl_langinfo_l: in a statically linked glibc program nl_langinfo_l answers
// from the C locale whatever locale it is given.
char FromEnvironment() {
    locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return '.';
    const locale_t previous = uselocale(locale);
    const char* radix = nl_langinfo(RADIXCHAR);
    const char result =
        (radix != nullptr && std::strlen(radix) == 1 && static_cast<unsigned char>(radix[0]) < 0x80)
            ? radix[0]
            : '.';
    uselocale(previous);
    freelocale(locale);
    return result;
}

}  // namespace

void ReadDecimalSeparatorFromLocale() { SetDecimalSeparator(FromEnvironment()); }

}  // namespace rt
