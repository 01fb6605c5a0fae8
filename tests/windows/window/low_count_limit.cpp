// Linked into a copy of chisq-calc.exe that only the window tests use (with
// -Wl,--wrap for command::Calculate): its "Calc" runs the integrator with a
// count limit of 2, which the truncation search passes at once, so that the
// iteration-limit failure of the real program (its message on standard
// output and the end of the program, or "I/O error 105" without a usable
// standard output) can be driven from outside. Everything else is the
// program as shipped.
#include <string>
#include <string_view>

#include "chisq/de_integrate.h"
#include "chisq/density.h"

// The linker sends the window's calls of command::Calculate here.
extern "C" std::string
__wrap__ZN7command9CalculateB5cxx11ESt17basic_string_viewIcSt11char_traitsIcEES3_(
    std::string_view /*chi_text*/, std::string_view /*df_text*/) {
    chisq::DF = 1;
    chisq::SetNormConst();
    chisq::DEIntegrate(0.0, 3.841459, nullptr, 2);
    return "unreachable";
}
