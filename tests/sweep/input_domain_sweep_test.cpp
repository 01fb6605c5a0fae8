// Every degree of freedom from 1 to 400 and a few far beyond it, against
// chi-square values from -DBL_MAX through zero and the smallest subnormal to
// the largest double: each calculation gives a result line for its inputs or
// one of the arithmetic errors with its exact message, probabilities agree
// with the exact distribution function, they never fall as the chi-square
// value grows, and once one printed 1.000 no larger value gives an error.
// Prints the largest count of term evaluations and the slowest
// calculations.
#include <algorithm>
#include <boost/math/special_functions/gamma.hpp>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "chisq/de_integrate.h"
#include "chisq/density.h"
#include "chisq/integration_limit.h"
#include "command/calculation.h"
#include "runtime/decimal_separator.h"
#include "runtime/exceptions.h"
#include "runtime/float_format.h"
#include "runtime/fpu_control.h"
#include "tests/support/result_line.h"

namespace {

// The integrator stops at a relative change of 1e-7 between levels.
constexpr double kProbabilityTolerance = 1e-6;
constexpr double kSlowSeconds = 0.5;

struct Input {
    double chi;
    std::string chi_text;
    int df;
};

struct Timing {
    double seconds = 0;
    std::int64_t terms = 0;
    std::string input;
};

std::string Describe(const Input& input) {
    return "chi " + input.chi_text + ", df " + std::to_string(input.df);
}

std::string ShortestText(double x) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

// Zero of both signs, the smallest subnormal, a log grid with 1, 2 and 5 in
// every decade from 1e-320 to 1e308 and denser steps where the
// distributions have their bulk, the largest double, and negative values.
std::vector<double> ChiSquareValues() {
    std::vector<double> xs = {0.0, -0.0, std::numeric_limits<double>::denorm_min()};
    for (int decade = -320; decade <= 308; ++decade) {
        const bool bulk = decade >= -1 && decade <= 3;
        const std::vector<const char*> mantissas =
            bulk ? std::vector<const char*>{"1", "1.5", "2", "2.5", "3", "4",
                                            "5", "6",   "7", "8",   "9"}
                 : std::vector<const char*>{"1", "2", "5"};
        for (const char* m : mantissas) {
            const double x =
                std::strtod((std::string(m) + "e" + std::to_string(decade)).c_str(), nullptr);
            if (std::isfinite(x)) xs.push_back(x);
        }
    }
    xs.push_back(std::numeric_limits<double>::max());
    // Where the integrand is so small that the truncation search, with its
    // absolute threshold, stops at N = 3: the refinement then converges
    // only linearly in h and needs ten levels (8199 terms at DF 4).
    for (double x : {2.04e-7, 2.1e-7}) xs.push_back(x);
    // Negative values; the few closest to zero are in
    // TinyNegativeChiSquareGivesZeroAtOnce below.
    for (double x :
         {-1e-321, -1e-300, -0.5, -1.0, -3.0, -1e3, -1e300, -std::numeric_limits<double>::max()}) {
        xs.push_back(x);
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

// The command's integration again with the work counter; also tells
// whether it gives the same probability as the command, and up to where it
// integrated (x itself, or the limited integral's end where that stands in).
chisq::DEStats IntegrationWork(const Input& input, bool* same_probability, double* integrated_to) {
    chisq::DEStats stats;
    *same_probability = false;
    *integrated_to = input.chi;
    try {
        chisq::SetDegreesOfFreedom(input.df);
    } catch (const rt::Exception&) {
        return stats;
    }
    try {
        chisq::ProbabilityUpTo(input.chi, input.df, integrated_to);
        *same_probability = chisq::DEIntegrate(0.0, *integrated_to, &stats) == command::Prob;
    } catch (const rt::Exception&) {
        // The term count up to the fault is what the failing command did.
        try {
            chisq::DEIntegrate(0.0, input.chi, &stats);
        } catch (const rt::Exception&) {
        }
    }
    return stats;
}

// What a block of degrees of freedom found, printed at its end.
class Findings {
public:
    void Fault(const std::string& what) {
        if (++faults_ <= 40) faults_text_ += "  " + what + "\n";
    }
    int faults() const { return faults_; }
    const std::string& faults_text() const { return faults_text_; }

    void Time(const Input& input, double seconds, std::int64_t terms) {
        ++calculations_;
        total_seconds_ += seconds;
        if (terms > most_terms_.terms) most_terms_ = {seconds, terms, Describe(input)};
        slowest_.push_back({seconds, terms, Describe(input)});
        std::sort(slowest_.begin(), slowest_.end(),
                  [](const Timing& a, const Timing& b) { return a.seconds > b.seconds; });
        if (slowest_.size() > 5) slowest_.pop_back();
        if (seconds > kSlowSeconds) slow_ += "  " + Describe(input) + "\n";
    }

    void Line() { ++lines_; }

    void Error(int df, const std::string& message, double chi) {
        auto& range = errors_[{df, message}];
        if (range.count++ == 0) range.first = chi;
        range.last = chi;
    }

    void Print(const char* block) const {
        std::printf(
            "[%s] %d calculations (%d result lines) in %.2f s; most term evaluations: %" PRId64
            " (%s, %.4f s)\n",
            block, calculations_, lines_, total_seconds_, most_terms_.terms,
            most_terms_.input.c_str(), most_terms_.seconds);
        for (const Timing& t : slowest_) {
            std::printf("[%s] slow: %.4f s, %" PRId64 " terms, %s\n", block, t.seconds, t.terms,
                        t.input.c_str());
        }
        if (!slow_.empty())
            std::printf("[%s] above %.1f s:\n%s", block, kSlowSeconds, slow_.c_str());
        for (const auto& [key, range] : errors_) {
            std::printf("[%s] df %d: %s for %d values, chi %.6g .. %.6g\n", block, key.first,
                        key.second.c_str(), range.count, range.first, range.last);
        }
    }

private:
    struct Range {
        int count = 0;
        double first = 0;
        double last = 0;
    };
    int faults_ = 0;
    std::string faults_text_;
    int calculations_ = 0;
    int lines_ = 0;
    double total_seconds_ = 0;
    Timing most_terms_;
    std::vector<Timing> slowest_;
    std::string slow_;
    std::map<std::pair<int, std::string>, Range> errors_;
};

// The printed probability, or nothing when the line is not the one for
// its inputs: the printed chi-square value, a probability with three
// decimals and the degrees of freedom.
std::optional<double> PrintedProbability(const Input& input, const std::string& line) {
    const std::optional<test_support::ResultLine> parsed = test_support::ParseResultLine(line);
    if (!parsed || parsed->chi != rt::FloatToStrFixed(input.chi, 8, 4, '.') ||
        parsed->df != std::to_string(input.df)) {
        return std::nullopt;
    }
    return test_support::PrintedProbabilityValue(parsed->probability, '.');
}

void CheckLine(const Input& input, const std::string& line, double upper,
               double* previous_probability, Findings& findings) {
    const std::optional<double> probability = PrintedProbability(input, line);
    if (!probability || command::ChiValue != input.chi) {
        findings.Fault("line does not show its inputs: " + line + " for " + Describe(input));
        return;
    }
    findings.Line();
    const double printed = *probability;
    if (printed > 1.0 || (input.chi <= 0 && printed != 0.0)) {
        findings.Fault("probability out of place: " + line + " for " + Describe(input));
    }
    if (printed < *previous_probability) {
        findings.Fault("probability falls as chi grows: " + line + " for " + Describe(input));
    }
    *previous_probability = printed;
    if (input.chi > 0) {
        // The command integrates up to x, or where that fails up to a limit
        // short of x where the mass beyond cannot change the printed value:
        // the probability is the exact one at its upper end, and it prints
        // as the exact one at x does.
        const double integrated = boost::math::gamma_p(0.5 * input.df, 0.5 * upper);
        const double exact = boost::math::gamma_p(0.5 * input.df, 0.5 * input.chi);
        char buffer[200];
        if (std::fabs(command::Prob - integrated) > kProbabilityTolerance) {
            std::snprintf(buffer, sizeof buffer, "probability %.9g, exact %.9g up to %.17g for %s",
                          command::Prob, integrated, upper, Describe(input).c_str());
            findings.Fault(buffer);
        }
        if (std::fabs(printed - exact) > 5e-4 + kProbabilityTolerance) {
            std::snprintf(buffer, sizeof buffer, "printed %.3f, exact %.9g for %s", printed, exact,
                          Describe(input).c_str());
            findings.Fault(buffer);
        }
    }
}

void SweepDegreesOfFreedom(const std::vector<int>& dfs, const char* block) {
    rt::SetDecimalSeparator('.');
    const std::vector<double> xs = ChiSquareValues();
    Findings findings;
    for (int df : dfs) {
        double previous_probability = 0;
        for (double x : xs) {
            const Input input{x, ShortestText(x), df};
            const auto start = std::chrono::steady_clock::now();
            std::string line;
            std::string error;
            bool defined = true;
            try {
                line = command::Calculate(input.chi_text, std::to_string(df));
            } catch (const rt::EMathError& e) {
                const char* message = test_support::MathErrorMessage(e);
                defined = message != nullptr && e.Message() == message;
                error = e.Message();
            } catch (const std::exception& e) {
                defined = false;
                error = e.what();
            }
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

            bool same_probability = false;
            double integrated_to = x;
            const chisq::DEStats work = IntegrationWork(input, &same_probability, &integrated_to);
            findings.Time(input, seconds, work.terms);
            if (!defined) {
                findings.Fault("undefined outcome '" + error + "' for " + Describe(input));
            } else if (!error.empty()) {
                findings.Error(df, error, x);
                if (previous_probability == 1.0) {
                    findings.Fault("error after a printed 1.000: " + error + " for " +
                                   Describe(input));
                }
            } else {
                CheckLine(input, line, integrated_to, &previous_probability, findings);
                if (!same_probability) {
                    findings.Fault("integration with counter differs for " + Describe(input));
                }
            }
            if (!rt::FloatingPointDefaultsInForce()) {
                findings.Fault("floating-point settings changed by " + Describe(input));
                rt::SetFloatingPointDefaults();
            }
        }
    }
    findings.Print(block);
    EXPECT_EQ(findings.faults(), 0) << findings.faults_text();
}

std::vector<int> Range(int first, int last) {
    std::vector<int> dfs;
    for (int df = first; df <= last; ++df) dfs.push_back(df);
    return dfs;
}

// The blocks take similar times: small DF converge in fewer terms but
// every value up to the largest double is integrated; from 344 on
// SetNormConst overflows at once.
TEST(InputDomainSweep, DegreesOfFreedom1To60) { SweepDegreesOfFreedom(Range(1, 60), "df 1-60"); }
TEST(InputDomainSweep, DegreesOfFreedom61To140) {
    SweepDegreesOfFreedom(Range(61, 140), "df 61-140");
}
TEST(InputDomainSweep, DegreesOfFreedom141To240) {
    SweepDegreesOfFreedom(Range(141, 240), "df 141-240");
}
TEST(InputDomainSweep, DegreesOfFreedom241To400AndBeyond) {
    std::vector<int> dfs = Range(241, 400);
    for (int df : {1000, 2047, 2048, 65536, 2147483647}) dfs.push_back(df);
    SweepDegreesOfFreedom(dfs, "df 241-400 and beyond");
}

// With DF = 2 the density at 0 is NormConst, not 0. Integrating from 0 down
// to a negative value within about 20 subnormal steps of zero, the abscissae
// near u = -1 underflow to 0 and the integrand becomes a step between 0.5 and
// 0, which the refinement follows only linearly in h (-4.9e-324 took 22
// levels and 58.7 million term evaluations, -1e-322 many minutes). The
// command answers every negative value at once; a regression shows as the
// ctest timeout.
TEST(InputDomainSweep, TinyNegativeChiSquareGivesZeroAtOnce) {
    rt::SetDecimalSeparator('.');
    for (const char* chi : {"-4.9406564584124654e-324", "-9.8813129168249309e-324", "-1e-322"}) {
        for (int df : {1, 2, 3, 4}) {
            EXPECT_EQ(command::Calculate(chi, std::to_string(df)),
                      "Prob(カイジジョウ <=0.0000) =0.000     df = " + std::to_string(df))
                << "chi " << chi;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    rt::SetFloatingPointDefaults();
    // An iteration limit escapes Calculate as chisq::IterationLimitReached,
    // which fails the test that met it.
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
