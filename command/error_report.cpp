/*
 * Nests two try blocks so that what the inner handlers throw, EOutOfMemory or a failed write of
 * the limit's message, reaches the same outer handler as the action's own errors.
 */
#include "command/error_report.h"

#include <new>

#include "command/iteration_limit.h"
#include "runtime/exceptions.h"
#include "runtime/fpu_control.h"

namespace command {

// Exceptions of other types pass through to the caller.
void RunReportingErrors(const std::function<void()>& action,
                        const std::function<void(const std::string&)>& show) {
    try {
        try {
            action();
        } catch (const std::bad_alloc&) {
            throw rt::EOutOfMemory();
        } catch (const chisq::IterationLimitReached& limit) {
            EndAtIterationLimit(limit);
        }
    } catch (const rt::Exception& error) {
        rt::SetFloatingPointDefaults();
        show(error.Message());
    }
}

}  // namespace command
