// Text to floating point: accepts exactly the texts of the field's grammar,
// gives their value (same bits, sign of zero included), and rejects every
// other text with the message naming the whole text.
//
// Input: the first byte chooses the separator (even '.', odd ','), the rest
// is the field text.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "fuzz/accepted_forms.h"
#include "runtime/exceptions.h"
#include "runtime/str_to_float.h"
#include "tests/support/x87_long_double.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char separator = (data[0] & 1) != 0 ? ',' : '.';
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::optional<long double> expected = fuzz::ExpectedFloat(text, separator);
    try {
        const long double value = test_x87::LongDouble(rt::StrToFloat(text, separator));
        if (!expected) fuzz::Fail("accepted a text outside the grammar", text);
        if (std::memcmp(&value, &*expected, 10) != 0) {
            char buffer[128];
            std::snprintf(buffer, sizeof buffer, "got %.21Lg, expected %.21Lg", value, *expected);
            fuzz::Fail(buffer, text);
        }
    } catch (const rt::EConvertError& error) {
        if (expected) fuzz::Fail("rejected a text of the grammar", text);
        if (error.Message() != fuzz::FloatErrorMessage(text)) {
            fuzz::Fail("wrong message", error.Message());
        }
    }
    return 0;
}
