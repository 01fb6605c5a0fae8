// "Calc" of a test copy of the page: the integrator with a count limit of 2,
// which the truncation search passes at once, so that the page's answer to
// the iteration limit can be driven from a browser. The shipped page links
// web/page_calculation.cpp instead.
#include "chisq/de_integrate.h"
#include "chisq/density.h"
#include "web/page_calculation.h"

namespace web {

std::string RunCalculation(std::string_view /*chi_text*/, std::string_view /*df_text*/) {
    chisq::SetDegreesOfFreedom(1);
    chisq::DEIntegrate(0.0, 3.841459, nullptr, 2);
    return {};
}

}  // namespace web
