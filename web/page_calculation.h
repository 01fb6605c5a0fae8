// What "Calc" computes: the calculation command. A separate unit so that a
// test copy of the page can link one that reaches the integrator's
// iteration limit at once.
#pragma once

#include <string>
#include <string_view>

namespace web {

// The result line (UTF-8) for the two field texts (UTF-8), or an exception
// of the command's (command::Calculate).
std::string RunCalculation(std::string_view chi_text, std::string_view df_text);

}  // namespace web
