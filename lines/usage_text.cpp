/*
 * Holds the texts for --help and --version and returns them as strings, leaving the printing to
 * the caller. The help restates rules that other code carries out, such as the splitting of a
 * line, the ranges of the fields and the exit statuses, so a change to one of them has to be
 * repeated here.
 */
#include "lines/usage_text.h"

namespace lines {

std::string HelpText() {
    // Adjacent literals are joined into one, and each ends in its own line feed, so a line added
    // without one would run into the next. The doubled backslash in the examples shows \n to the
    // user, for the shell's printf to interpret. The two examples fit together: 3.85 lies just
    // above the critical value 3.8414..., so its p-value lies just below 0.05.
    return "Usage: chisq-lines [OPTION]... [FILE]...\n"
           "Compute P(chi-square <= CHI) for each line \"CHI<TAB>DF\" or \"CHI DF\" of\n"
           "the FILEs, read in order, and print one line for each: the result line of\n"
           "the calculator window, or \"error: \" and the text of its error box.\n"
           "A line is split at its first TAB; without a TAB, at its last run of\n"
           "spaces between other characters.\n"
           "\n"
           "With no FILE, or when FILE is -, read standard input.\n"
           "\n"
           "      --upper     print P(chi-square >= CHI), the p-value, for each line\n"
           "      --lower     print P(chi-square <= CHI) for each line\n"
           "      --critical  for each line \"ALPHA DF\", print the critical value:\n"
           "                    the x with P(chi-square >= x) = ALPHA\n"
           "                  With these three, DF is any number above 0 and up to\n"
           "                  10000000 (2.5 too), ALPHA above 0 and up to 1, and the\n"
           "                  answer is the shortest number that reads back as the\n"
           "                  same double.\n"
           "      --exact     after each answer, a TAB and the value as stored, in\n"
           "                    C's hexadecimal form (%a): the way to compare\n"
           "                    results, or builds, bit for bit\n"
           "  -h, --help      display this help and exit\n"
           "      --version   output version information and exit\n"
           "\n"
           "Examples:\n"
           "  printf '3.85 1\\n' | chisq-lines --upper      prints 0.04974599072150302\n"
           "  printf '0.05 1\\n' | chisq-lines --critical   prints 3.841458820694126\n"
           "\n"
           "Exit status:\n"
           " 0  every line was read and its answer written (result or error line)\n"
           " 1  a file could not be opened or read, or the output could not be written\n"
           " 2  the command line was wrong\n";
}

// After the name and version, as the GNU tools print them.
constexpr char kCopyrightAndLicence[] =
    "Copyright (C) 2026 Chi-square calculator maintainers.\n"
    "License MIT: The MIT License <https://opensource.org/licenses/MIT>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

std::string VersionText() {
    // The leading std::string makes each + join text, as two plain character arrays cannot be
    // added. The licence text brings its own final line feed.
    return std::string("chisq-lines ") + CHISQ_LINES_VERSION + "\n" + kCopyrightAndLicence;
}

}  // namespace lines
