// What chisq-lines answers for each line.
#pragma once

namespace lines {

enum class Question {
    kResultLine,     // the calculator's result line for "CHI DF"
    kUpperTail,      // --upper: P(chi-square >= CHI), the p-value
    kLowerTail,      // --lower: P(chi-square <= CHI)
    kCriticalValue,  // --critical: the x with P(chi-square >= x) = ALPHA for "ALPHA DF"
};

}  // namespace lines
