#include "lines/command_line.h"

#include <getopt.h>
#include <string_view>
#include <utility>

namespace lines {
namespace {

// getopt_long's codes for the long options that have no short form.
constexpr int kVersionOption = 256;
constexpr int kExactOption = 257;
constexpr int kUpperOption = 258;
constexpr int kLowerOption = 259;
constexpr int kCriticalOption = 260;

constexpr option kLongOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, kVersionOption},
    {"exact", no_argument, nullptr, kExactOption},
    {"upper", no_argument, nullptr, kUpperOption},
    {"lower", no_argument, nullptr, kLowerOption},
    {"critical", no_argument, nullptr, kCriticalOption},
    {nullptr, 0, nullptr, 0},
};

// The full name of a long option (the argument may abbreviate it).
std::string_view LongName(int code) {
    for (const option& known : kLongOptions) {
        if (known.name != nullptr && known.val == code) return known.name;
    }
    return {};
}

CommandLine Decided(CommandLine::Action action, std::string error = {}) {
    CommandLine result;
    result.action = action;
    result.error = std::move(error);
    return result;
}

// What getopt_long found wrong; it reports nothing itself (opterr is 0), so
// that the message names the program and not the path it was started by.
CommandLine WrongOption(int wrong_option, std::string_view argument) {
    std::string problem;
    if (wrong_option == 0) {
        problem = "unrecognized option '" + std::string(argument) + "'";
    } else if (argument.starts_with("--")) {
        problem =
            "option '--" + std::string(LongName(wrong_option)) + "' doesn't allow an argument";
    } else {
        problem = std::string("invalid option -- '") + static_cast<char>(wrong_option) + "'";
    }
    return Decided(CommandLine::Action::kUsageError, std::move(problem));
}

Question QuestionOf(int code) {
    switch (code) {
    case kUpperOption:
        return Question::kUpperTail;
    case kLowerOption:
        return Question::kLowerTail;
    default:
        return Question::kCriticalValue;
    }
}

}  // namespace

CommandLine ParseCommandLine(int argc, char* argv[]) {
    opterr = 0;
    optind = 0;  // a full re-initialisation, so that the parse can run again
    bool exact = false;
    Question question = Question::kResultLine;
    int question_option = 0;  // the option that chose it
    for (;;) {
        const int found = getopt_long(argc, argv, "h", kLongOptions, nullptr);
        switch (found) {
        case -1: {
            CommandLine command;
            command.files.assign(argv + optind, argv + argc);
            command.exact = exact;
            command.question = question;
            return command;
        }
        case kExactOption:
            exact = true;
            break;
        case kUpperOption:
        case kLowerOption:
        case kCriticalOption:
            // Each line has one answer: two different questions are a
            // mistake, not a choice of the last.
            if (question_option != 0 && question_option != found) {
                return Decided(CommandLine::Action::kUsageError,
                               "options '--" + std::string(LongName(question_option)) +
                                   "' and '--" + std::string(LongName(found)) +
                                   "' cannot be used together");
            }
            question_option = found;
            question = QuestionOf(found);
            break;
        case 'h':
            return Decided(CommandLine::Action::kHelp);
        case kVersionOption:
            return Decided(CommandLine::Action::kVersion);
        default:
            return WrongOption(optopt, argv[optind - 1]);
        }
    }
}

}  // namespace lines
