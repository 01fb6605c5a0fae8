#!/usr/bin/env python3
"""chisq-lines of a cross-build, run by its emulator (qemu-aarch64, node), on
the Linux tool's table of cases (tests/lines/chisq_lines_command_test.py):
the same arguments and input must give the same bytes on standard output,
the same messages on standard error and the same exit status. The rows that
cannot mean the same under the emulator are left out or changed below, each
with its reason. Under node, rows of its own show where the decimal
separator comes from.
"""
import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'lines'))
import table_under_runner as table  # noqa: E402

# Rows left out, by build.
NODE_OPENS_NULL = ('node opens /dev/null on a closed descriptor 0, 1 or 2 before the program '
                   'starts, so the program cannot see it closed')
LEFT_OUT = {
    'arm64': {},
    'wasm': {
        'standard input closed': NODE_OPENS_NULL,
        'standard output closed': NODE_OPENS_NULL,
        'reader goes away: SIGPIPE as for cat':
            'node ignores SIGPIPE: a gone reader ends the tool quietly with status 1, '
            'the row with SIGPIPE ignored',
    },
}
ADDRESS_LIMIT = 'the emulator reserves more address space at start than the limit allows'
# node hands the program its arguments decoded from UTF-8: a byte that is
# not UTF-8 arrives as U+FFFD.
CHANGED_ERRORS = {
    'arm64': {},
    'wasm': {"file name b'\\xff' quoted": "chisq-lines: \ufffd: No such file or directory\n"},
}


# Under node the locale is named by node's environment and read from node's
# locale data (wasm/runtime/decimal_separator.cpp): which variable wins, as
# on Linux, and which names give ".".
NODE_LOCALES = [
    ('LC_ALL before LANG', {'LC_ALL': 'de_DE.UTF-8', 'LANG': 'C'}, ','),
    ('LC_ALL=C before LANG', {'LC_ALL': 'C', 'LANG': 'de_DE.UTF-8'}, '.'),
    ('an empty LC_ALL counts as unset', {'LC_ALL': '', 'LC_NUMERIC': 'fr_FR.UTF-8', 'LANG': 'C'},
     ','),
    ('LANG alone, with a modifier', {'LANG': 'de_DE@euro'}, ','),
    ('a locale node does not know', {'LC_ALL': 'xx_YY.UTF-8'}, '.'),
    ('a separator of more than one byte', {'LC_ALL': 'ar_EG.UTF-8'}, '.'),
    ('no locale variable', {}, '.'),
]
SEPARATOR_INPUT = b'3,5\t1\n3.5\t1\n'
SEPARATOR_ANSWERS = {
    ',': "Prob(カイジジョウ <=3,5000) =0,939     df = 1\n"
         "error: '3.5' is not a valid floating point value.\n".encode(),
    '.': "error: '3,5' is not a valid floating point value.\n"
         "Prob(カイジジョウ <=3.5000) =0.939     df = 1\n".encode(),
}


def check_node_locale(tool, variables, separator):
    env = {k: v for k, v in os.environ.items() if k != 'LANG' and not k.startswith('LC_')}
    env.update(variables)
    result = subprocess.run([tool], input=SEPARATOR_INPUT, capture_output=True, env=env)
    if result.stdout != SEPARATOR_ANSWERS[separator] or result.returncode != 0:
        return ['separator %r expected; stdout %r, status %d' % (
            separator, result.stdout, result.returncode)]
    return []


def emulated_case(case, build):
    """The row as it holds under the emulator, or a reason to leave it out."""
    if case.name in LEFT_OUT[build]:
        return LEFT_OUT[build][case.name]
    if case.address_limit_mib:
        return ADDRESS_LIMIT
    if case.name in CHANGED_ERRORS[build]:
        case.err = CHANGED_ERRORS[build][case.name]
    return case


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--build', required=True, choices=sorted(LEFT_OUT))
    parser.add_argument('--runner', required=True, nargs='+')
    parser.add_argument('--tool', required=True)
    parser.add_argument('--heap-capped-tool', required=True)
    parser.add_argument('--version', required=True)
    options = parser.parse_args()

    own_rows = []
    if options.build == 'wasm':
        own_rows = [('locale: ' + name,
                     lambda tools, inputs, variables=variables, separator=separator:
                     check_node_locale(tools['plain'], variables, separator))
                    for name, variables, separator in NODE_LOCALES]
    return table.run_table(options.runner,
                           {'plain': options.tool, 'heap_capped': options.heap_capped_tool},
                           options.version, lambda case: emulated_case(case, options.build),
                           own_rows)


if __name__ == '__main__':
    sys.exit(main())
