/*
 * Turns the two field texts into a tail probability and two critical values, as texts ready to
 * show. Tails reads both numbers first, then has the distribution compute and the helpers format.
 * The exceptions it catches decide the answer's kind.
 */
#include "web/page_tails.h"

#include <new>
#include <string>

#include "command/error_text.h"
#include "command/tail_fields.h"
#include "distribution/chi_square_distribution.h"
#include "form/utf16.h"
#include "runtime/decimal_separator.h"
#include "runtime/exceptions.h"
#include "runtime/general_format.h"

namespace web {
namespace {

constexpr int kShownDigits = 4;

// One double in two forms: with "." as separator, 0.05 gives "0.05000" as shown and "0.05" as
// whole.
TailValue ValueTexts(double value, char separator) {
    return {form::Utf16FromUtf8(rt::SignificantText(value, kShownDigits, separator)),
            form::Utf16FromUtf8(rt::ShortestText(value, separator))};
}

CriticalValue CriticalTexts(double alpha, double nu, char separator) {
    return {form::Utf16FromUtf8(rt::ShortestText(alpha, separator)),
            ValueTexts(dist::UpperQuantile(alpha, nu), separator)};
}

}  // namespace

PageTails Tails(std::u16string_view chi_text, std::u16string_view df_text) {
    // Taken once, so that reading and writing agree within one answer.
    const char separator = rt::DecimalSeparator();
    PageTails tails;
    try {
        const std::string chi = form::Utf8FromUtf16(chi_text);
        const std::string df = form::Utf8FromUtf16(df_text);
        const double x = command::ChiSquareOfText(chi, separator);
        const double nu = command::DegreesOfFreedomOfText(df, separator);
        tails.p_value = ValueTexts(dist::UpperTail(x, nu), separator);
        tails.critical_05 = CriticalTexts(0.05, nu, separator);
        tails.critical_01 = CriticalTexts(0.01, nu, separator);
        // Set last: an exception in a step above leaves the kind at kHidden, even when some of the
        // texts are already filled in.
        tails.kind = PageTails::Kind::kValues;
    } catch (const rt::ERangeError& range) {
        tails.kind = PageTails::Kind::kError;
        tails.message = form::Utf16FromUtf8(command::ErrorDisplayText(range.Message()));
    } catch (const rt::Exception&) {
        // A field that is not a number: the result line's dialog says so.
    } catch (const std::bad_alloc&) {
        // A pasted text too long to quote: the dialog says so too.
    }
    return tails;
}

}  // namespace web
