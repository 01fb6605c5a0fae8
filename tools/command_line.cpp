/*
 * Sorts the arguments, left to right, into files to read or one decision that ends the parse. File
 * names and "-" gather in a local result, which is returned if nothing decides earlier. An option
 * other than "--" returns a fresh result from Decided, so files gathered before it are dropped.
 */
#include "tools/command_line.h"

#include <string_view>

namespace lines {
namespace {

CommandLine Decided(CommandLine::Action action, std::string error = {}) {
    CommandLine result;
    result.action = action;
    result.error = std::move(error);
    return result;
}

// A long option "--name" or "--name=value".
CommandLine ParseLongOption(std::string_view argument) {
    // Without "=", find gives npos and the name is the whole argument, so the sizes match.
    // "--help=" still counts as having a value: 6 characters against 7.
    const std::string_view name = argument.substr(0, argument.find('='));
    const bool has_value = name.size() != argument.size();
    CommandLine::Action action;
    if (name == "--help") {
        action = CommandLine::Action::kHelp;
    } else if (name == "--version") {
        action = CommandLine::Action::kVersion;
    } else {
        return Decided(CommandLine::Action::kUsageError,
                       "unrecognized option '" + std::string(argument) + "'");
    }
    if (has_value) {
        return Decided(CommandLine::Action::kUsageError,
                       "option '" + std::string(name) + "' doesn't allow an argument");
    }
    return Decided(action);
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine command;
    bool options_ended = false;
    for (const std::string& argument : arguments) {
        // The empty test must precede argument[0]. Taking "-" here also means argument[1] below is
        // a real character.
        if (options_ended || argument == "-" || argument.empty() || argument[0] != '-') {
            command.files.push_back(argument);
        } else if (argument == "--") {
            options_ended = true;
        } else if (argument.starts_with("--")) {
            return ParseLongOption(argument);
        } else {
            // A cluster of short options acts on its first letter, as -h
            // (the only one) ends the command line.
            if (argument[1] == 'h') return Decided(CommandLine::Action::kHelp);
            return Decided(CommandLine::Action::kUsageError,
                           std::string("invalid option -- '") + argument[1] + "'");
        }
    }
    return command;
}

}  // namespace lines
