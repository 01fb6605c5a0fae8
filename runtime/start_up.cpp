/*
 * Puts the floating-point settings in force before reading the locale's decimal separator.
 */
#include "runtime/start_up.h"

#include "runtime/decimal_separator.h"
#include "runtime/fpu_control.h"

namespace rt {

void StartUp() {
    SetFloatingPointDefaults();
    ReadDecimalSeparatorFromLocale();
}

}  // namespace rt
