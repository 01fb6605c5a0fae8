// What the page shows beside the log after each "Calc": the p-value
// P(chi-square >= x) and the critical values for alpha 0.05 and 0.01 at the
// degrees of freedom, from the two field texts (UTF-16), read as the line
// tool's --upper and --critical read them.
#pragma once

#include <string>
#include <string_view>

namespace web {

struct TailValue {
    std::u16string shown;  // to 4 significant digits, as "%#.4g" writes it
    std::u16string whole;  // the shortest text that reads back as the same double
};

struct CriticalValue {
    std::u16string alpha;  // the level, written with the page's separator
    TailValue x;           // the x with P(chi-square >= x) = alpha
};

struct PageTails {
    enum class Kind {
        kHidden,  // a field does not read as a number: nothing to show
        kValues,
        kError,  // both read as numbers, the degrees of freedom out of range
    };
    Kind kind = Kind::kHidden;
    TailValue p_value;                       // kValues
    CriticalValue critical_05, critical_01;  // kValues
    std::u16string message;                  // kError: the line tool's error text
};

// With the decimal separator the page uses (UseDecimalSeparator), for
// reading and writing.
PageTails Tails(std::u16string_view chi_text, std::u16string_view df_text);

}  // namespace web
