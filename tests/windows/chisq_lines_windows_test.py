#!/usr/bin/env python3
"""chisq-lines.exe under Wine on the Linux tool's table of cases
(tests/lines/chisq_lines_command_test.py): the same arguments and input must
give the same bytes on standard output, the same messages on standard error
and the same exit status. The rows that cannot mean the same on Windows are
left out or changed below, each with its reason; a row of its own checks
the escaping on a console.
"""
import argparse
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'lines'))
import chisq_lines_command_test as linux  # noqa: E402
import table_under_runner as table  # noqa: E402

LEFT_OUT = {
    'standard input a folder':
        'Wine hands a Unix folder on standard input over as a file whose reads fail '
        'with ERROR_INVALID_FUNCTION; a Windows process cannot get one',
    'standard input closed':
        'Wine turns a closed descriptor 0 into such a file too, not into a missing handle',
    'reader goes away: SIGPIPE as for cat':
        'Windows has no SIGPIPE: a gone reader ends the tool quietly with status 1, '
        'the row with SIGPIPE ignored',
    'control characters escaped on a terminal':
        "Wine's console redraws the output for the Unix terminal; see the console row",
}
LEFT_OUT_KINDS = {
    'heap_capped': 'the capped heap replaces the C library allocator of the Linux build',
    'address_limit_mib': 'Wine reserves more address space at start than the limit allows',
}
# Windows file names cannot hold control characters: opening one is
# "Invalid argument", the name quoted as on Linux. A name that is not UTF-8
# reaches the program as U+FFFD.
INVALID_NAME_BYTES = re.compile(rb'[\x01-\x1f]')
CHANGED_ERRORS = {
    "file name b'\\xff' quoted": "chisq-lines: \ufffd: No such file or directory\n",
}


def windows_case(case):
    """The row as it holds on Windows, or a reason to leave it out."""
    if case.name in LEFT_OUT:
        return LEFT_OUT[case.name]
    for kind, reason in LEFT_OUT_KINDS.items():
        if getattr(case, kind):
            return reason
    if case.name in CHANGED_ERRORS:
        case.err = CHANGED_ERRORS[case.name]
    elif case.name.startswith('file name') and INVALID_NAME_BYTES.search(case.args[0]):
        case.err = case.err.replace('No such file or directory', 'Invalid argument')
    return case


# What the console row must show once Wine's cursor and colour sequences and
# its spaces (drawn as cursor moves) are taken out: the control characters
# escaped, as on a Linux terminal.
CONSOLE_ESCAPED = b"error:'a\\x1b[2Jb\\\\\\a\\x7f\\xc2\\x9b\\xff"
TERMINAL_SEQUENCE = re.compile(rb'\x1b\[[0-9;?]*[A-Za-z]|\x1b\][^\x07]*\x07')


def check_console(tools, folder):
    """Standard output a console (Wine's, for a Unix terminal): GetConsoleMode
    tells it, where the C library's isatty gives 64 for every character
    device."""
    out, err, status = linux.run_on_terminal([tools['plain']], linux.CONTROL_INPUT + linux.L1,
                                             folder, dict(os.environ, LC_ALL='C.UTF-8'))
    shown = TERMINAL_SEQUENCE.sub(b'', out).replace(b' ', b'')
    problems = []
    if CONSOLE_ESCAPED not in shown:
        problems.append('no escaped control characters in %r' % linux.shown(shown))
    if status != 0 or err:
        problems.append('status %d, stderr %r' % (status, err))
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--runner', nargs=2, required=True, metavar=('SCRIPT', 'PREFIX'))
    parser.add_argument('--tool', required=True)
    parser.add_argument('--version', required=True)
    options = parser.parse_args()
    return table.run_table([os.path.abspath(part) for part in options.runner],
                           {'plain': options.tool, 'heap_capped': None}, options.version,
                           windows_case,
                           [('control characters escaped on a console', check_console)])


if __name__ == '__main__':
    sys.exit(main())
