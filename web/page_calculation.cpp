/*
 * Hands both field texts to the command's calculation and returns its line.
 */
#include "web/page_calculation.h"

#include "command/calculation.h"

namespace web {

std::string RunCalculation(std::string_view chi_text, std::string_view df_text) {
    return command::Calculate(chi_text, df_text);
}

}  // namespace web
