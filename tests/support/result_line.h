// Reading the calculation command's result line back, and the message each
// arithmetic-fault class carries: what the accuracy test, the sweep and the
// calculate fuzz target check the command's answers against.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/exceptions.h"

namespace test_support {

// The three numbers of a result line, as printed.
struct ResultLine {
    std::string chi;          // "3.8415"
    std::string probability;  // "0.950"
    std::string df;           // "1"
};

// Splits "Prob(カイジジョウ <=" chi ") =" probability "     df = " df, where
// chi holds no ")", the probability no space and df is an optional "-" and
// digits; nothing for a line of any other form.
inline std::optional<ResultLine> ParseResultLine(std::string_view line) {
    constexpr std::string_view kHead = "Prob(カイジジョウ <=";
    constexpr std::string_view kMiddle = ") =";
    constexpr std::string_view kTail = "     df = ";
    if (!line.starts_with(kHead)) return std::nullopt;
    line.remove_prefix(kHead.size());
    const std::size_t middle = line.find(kMiddle);
    if (middle == std::string_view::npos) return std::nullopt;
    const std::string_view chi = line.substr(0, middle);
    line.remove_prefix(middle + kMiddle.size());
    const std::size_t tail = line.find(kTail);
    if (tail == std::string_view::npos) return std::nullopt;
    const std::string_view probability = line.substr(0, tail);
    const std::string_view df = line.substr(tail + kTail.size());
    const std::string_view digits = df.starts_with('-') ? df.substr(1) : df;
    if (chi.find(')') != std::string_view::npos ||
        probability.find(' ') != std::string_view::npos || digits.empty() ||
        digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    return ResultLine{std::string(chi), std::string(probability), std::string(df)};
}

// The value of a probability printed with three decimals, "d.ddd" with
// `separator` as the point; nothing for any other form.
inline std::optional<double> PrintedProbabilityValue(std::string_view text, char separator) {
    if (text.size() != 5 || text[1] != separator) return std::nullopt;
    int thousandths = 0;
    for (std::size_t i : {0, 2, 3, 4}) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        thousandths = 10 * thousandths + (text[i] - '0');
    }
    return thousandths / 1000.0;
}

// The printed probability of a result line, or nothing when the line or
// its probability has another form.
inline std::optional<double> PrintedProbability(std::string_view line, char separator) {
    const std::optional<ResultLine> parsed = ParseResultLine(line);
    if (!parsed) return std::nullopt;
    return PrintedProbabilityValue(parsed->probability, separator);
}

// The message an arithmetic fault of this class carries; nullptr for a
// class other than the three the computation raises.
inline const char* MathErrorMessage(const rt::EMathError& error) {
    if (dynamic_cast<const rt::EOverflow*>(&error) != nullptr) return "Floating point overflow";
    if (dynamic_cast<const rt::EInvalidOp*>(&error) != nullptr) {
        return "Invalid floating point operation";
    }
    if (dynamic_cast<const rt::EZeroDivide*>(&error) != nullptr) {
        return "Floating point division by zero";
    }
    return nullptr;
}

}  // namespace test_support
