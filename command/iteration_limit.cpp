/*
 * Writes the message before halting, so that a failed write throws and skips the halt.
 */
#include "command/iteration_limit.h"

#include "runtime/console_output.h"
#include "runtime/program_end.h"

namespace command {

void EndAtIterationLimit(const chisq::IterationLimitReached& limit) {
    rt::WriteLineToStandardOutput(limit.Message());
    rt::Halt();
}

}  // namespace command
