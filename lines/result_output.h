// Standard output of chisq-lines, every write checked.
//
// Writes go through stdio's buffer of stdout, which the integrator's
// iteration-limit message flushes before it writes to the descriptor itself,
// so the two come out in order; a Windows console is written at once
// (WriteStandardStream), which keeps the same order. A write error ends the
// output: later writes do nothing and fail.
#pragma once

#include <string_view>

#include "lines/line_answer.h"

namespace lines {

class ResultOutput {
public:
    // Writes the bytes as they are. False once any write has failed.
    bool Write(std::string_view bytes);
    // Writes the answer: "error: " before an error text, then LF.
    bool WriteAnswer(const Answer& answer);
    // Flushes and closes standard output. False when that, or any write
    // before, failed.
    bool Close();

    // The errno of the first failure, 0 without one.
    int Error() const { return error_; }

private:
    bool Failed(int error_number);

    int error_ = 0;
    bool closed_ = false;
};

}  // namespace lines
