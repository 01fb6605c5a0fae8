// Text to integer: accepts exactly the decimal and hexadecimal texts of the
// degrees-of-freedom field within the 32-bit range, gives their value, and
// rejects every other text with the message naming the whole text.
#include <cstdint>
#include <string>

#include "fuzz/accepted_forms.h"
#include "runtime/exceptions.h"
#include "runtime/str_to_int.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::optional<std::int32_t> expected = fuzz::ExpectedInt(text);
    try {
        const std::int32_t value = rt::StrToInt(text);
        if (!expected) fuzz::Fail("accepted a text outside the grammar", text);
        if (value != *expected) {
            fuzz::Fail(("got " + std::to_string(value) + ", expected " + std::to_string(*expected))
                           .c_str(),
                       text);
        }
    } catch (const rt::EConvertError& error) {
        if (expected) fuzz::Fail("rejected a text of the grammar", text);
        if (error.Message() != fuzz::IntErrorMessage(text)) {
            fuzz::Fail("wrong message", error.Message());
        }
    }
    return 0;
}
