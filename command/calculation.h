// The calculation command: reads the two field texts, computes
// P(chi-square <= x) and builds the line the log receives.
#pragma once

#include <string>
#include <string_view>

namespace command {

// The chi-square value and probability of the latest calculation that got
// that far; a failing calculation leaves the later ones as they were.
extern double ChiValue;
extern double Prob;

// Runs one calculation on the text of the chi-square field and the text of
// the degrees-of-freedom field, in this order: ChiValue, DF, NormConst,
// Prob. Returns the result line (UTF-8, no line break), e.g.
//   "Prob(カイジジョウ <=3.8415) =0.950     df = 1".
// Raises rt::EConvertError for a text that is not a number (the chi-square
// field first), rt::EMathError for an arithmetic fault,
// chisq::IterationLimitReached when the integrator gives up.
std::string Calculate(std::string_view chi_text, std::string_view df_text);

}  // namespace command
