#!/usr/bin/env python3
"""chisq-lines as a command: arguments and input against standard output,
standard error and exit status, one table row per case.

A row runs the tool directly with its arguments, or, where the case is about
redirections and pipes, a bash command line in which "$TOOL" is the tool.
Inputs are files in a private working folder, or bytes on standard input.
"""
import argparse
import os
import pty
import re
import resource
import subprocess
import sys
import tempfile
import tty
from dataclasses import dataclass, field
from typing import Optional, Union

R1 = 'Prob(カイジジョウ <=3.8415) =0.950     df = 1\n'.encode()
R2 = 'Prob(カイジジョウ <=0.5000) =0.520     df = 1\n'.encode()
R3 = 'Prob(カイジジョウ <=124.3420) =0.950     df = 100\n'.encode()
L1, L2, L3 = b'3.841459\t1\n', b'0.5\t1\n', b'124.342\t100\n'
BOM = b'\xef\xbb\xbf'
# Input with every kind of byte the terminal form escapes, and what the
# error line shows on a terminal and through a pipe.
CONTROL_INPUT = b'a\x1b[2Jb\\\x07\x7f\xc2\x9b\xff\xe3\x82\xab\t1\n'
CONTROL_ON_TERMINAL = ("error: 'a\\x1b[2Jb\\\\\\a\\x7f\\xc2\\x9b\\xffカ'"
                       " is not a valid floating point value.\n").encode()
CONTROL_IN_PIPE = b"error: '" + CONTROL_INPUT.split(b'\t')[0] + \
    b"' is not a valid floating point value.\n"

FILES = {
    'one.txt': L1,
    'two.txt': L2,
    'three.txt': L3,
    '-h': L2,  # a file named like an option, reached after "--"
    'many.txt': (L1 + L2) * 50000,
    'bom.txt': BOM + L1 + BOM + L2,  # only the first mark is skipped
    'bom-only.txt': BOM,
    'crlf.txt': L1.replace(b'\n', b'\r\n') + b'0.5\t1\r',  # the last without LF
    'folder': None,  # made a folder below: it opens, but does not read
}

HELP = re.compile(rb'Usage: chisq-lines \[OPTION\]\.\.\. \[FILE\]\.\.\.\n.*'
                  rb'  -h, --help .*      --version .*Exit status:\n 0 .*\n 1 .*\n 2 .*', re.S)
# As the GNU tools print it: name and version, copyright, licence, warranty.
VERSION = (b'chisq-lines %s\n'
           b'Copyright (C) 2026 Chi-square calculator maintainers.\n'
           b'License MIT: The MIT License <https://opensource.org/licenses/MIT>.\n'
           b'This is free software: you are free to change and redistribute it.\n'
           b'There is NO WARRANTY, to the extent permitted by law.\n')
TRY_HELP = "Try 'chisq-lines --help' for more information.\n"


def too_long(byte_count: int, begins: bytes) -> bytes:
    return (b"error: Line of %d bytes beginning '" % byte_count + begins +
            b"' is too long to handle.\n")


@dataclass
class Case:
    name: str
    args: list = field(default_factory=list)
    stdin: bytes = b''
    out: Union[bytes, re.Pattern] = b''
    err: Optional[str] = None     # None: empty; else a text the error output must contain
    status: int = 0
    shell: Optional[str] = None   # a bash command line instead of args
    terminal: bool = False        # standard output is a terminal
    heap_capped: bool = False     # run the copy whose heap is capped at 8 MiB
    address_limit_mib: int = 0    # run under ulimit -v


def long_line(digits: int, tail: bytes = b'') -> bytes:
    return b'3.84' + b'4' * digits + tail + b'\t1\n'


CASES = [
    # Options.
    Case('--help', ['--help'], out=HELP),
    Case('-h after a file name', ['one.txt', '-h'], out=HELP),
    Case('--version', ['--version'], out=None),  # filled in from the command line
    Case('unknown long option', ['--x'], err="chisq-lines: unrecognized option '--x'\n" + TRY_HELP,
         status=2),
    Case('unknown short option', ['-x', 'one.txt'],
         err="chisq-lines: invalid option -- 'x'\n" + TRY_HELP, status=2),
    Case('option with a value', ['--version=2'],
         err="option '--version' doesn't allow an argument", status=2),
    Case('first decisive option wins', ['--x', '--help'], err='unrecognized option', status=2),
    Case('--exact: the stored bits after a result line, error lines as they are',
         ['--exact'], stdin=L1 + b'x\t1\n',
         out=R1[:-1] + b'\t0x1.e666664b41117p-1\n' +
         b"error: 'x' is not a valid floating point value.\n"),
    Case('-- ends the options', ['--', '-h'], out=R2),
    Case('an unambiguous abbreviation', ['--he'], out=HELP),
    Case('abbreviated option with a value', ['--vers=2'],
         err="option '--version' doesn't allow an argument", status=2),

    # Inputs.
    Case('standard input without files', [], stdin=L1 + L2, out=R1 + R2),
    Case('files in order, - is standard input', ['three.txt', '-', 'one.txt'], stdin=L2,
         out=R3 + R2 + R1),
    Case('missing file among good ones', ['one.txt', 'missing.txt', 'two.txt'], out=R1 + R2,
         err='chisq-lines: missing.txt: No such file or directory\n', status=1),
    Case('folder among good ones', ['one.txt', 'folder', 'two.txt'], out=R1 + R2,
         err='chisq-lines: folder: Is a directory\n', status=1),
    Case('standard input a folder', shell='"$TOOL" < /',
         err='chisq-lines: standard input: Is a directory\n', status=1),
    Case('standard input closed', shell='"$TOOL" two.txt - <&-', out=R2,
         err='chisq-lines: standard input: Bad file descriptor\n', status=1),
    Case('byte-order mark skipped at the start only', ['bom.txt'],
         out=R1 + b"error: '" + BOM + b"0.5' is not a valid floating point value.\n"),
    Case('a byte-order mark alone is an empty file', ['bom-only.txt', 'two.txt'], out=R2),
    Case('CR LF and a last line without LF', ['crlf.txt'], out=R1 + R2),
    # Without a TAB, the last run of spaces between CHI and DF splits the line;
    # spaces before CHI or after DF stay in the field, as in a TAB line.
    Case('a space separates CHI and DF', [],
         stdin=b'3.841459 1\n  0.5   1\n124.342\t100\n3.841459 1  \n  3.841459\n1 2 3\n',
         out=R1 + R2 + R3 + b"error: '1  ' is not a valid integer value.\n"
         b"error: '' is not a valid integer value.\n"
         b"error: '1 2' is not a valid floating point value.\n"),
    # Ctrl-Z ends the input of a text-mode stream on Windows; here it is data.
    Case('a Ctrl-Z byte is data', [], stdin=L1 + b'\x1a' + L2 + L2,
         out=R1 + b"error: '\x1a0.5' is not a valid floating point value.\n" + R2),

    # Output that is lost.
    Case('full disk', shell='"$TOOL" one.txt >/dev/full',
         err='chisq-lines: write error: No space left on device\n', status=1),
    Case('standard output closed', shell='"$TOOL" one.txt >&-',
         err='chisq-lines: write error: Bad file descriptor\n', status=1),
    Case('standard output read-only', shell='"$TOOL" one.txt 1</dev/null',
         err='chisq-lines: write error: Bad file descriptor\n', status=1),
    Case('help to a full disk', shell='"$TOOL" --help >/dev/full',
         err='chisq-lines: write error: No space left on device\n', status=1),
    Case('nothing to write, standard output closed', shell='"$TOOL" </dev/null >&-'),
    Case('reader goes away: SIGPIPE as for cat', shell='set -o pipefail; "$TOOL" many.txt | head -1',
         out=R1, status=128 + 13),
    Case('reader goes away, SIGPIPE ignored: quiet status 1',
         shell='trap "" PIPE; set -o pipefail; "$TOOL" many.txt | head -1', out=R1, status=1),

    # Terminal and pipe.
    Case('control characters escaped on a terminal', [], stdin=CONTROL_INPUT + L1,
         out=CONTROL_ON_TERMINAL + R1, terminal=True),
    Case('control characters kept in a pipe', [], stdin=CONTROL_INPUT + L1,
         out=CONTROL_IN_PIPE + R1),
    Case('files get the UTF-8 bytes as they are',
         shell='"$TOOL" one.txt missing-カ.txt >out.txt 2>err.txt; s=$?; '
               'cat out.txt err.txt; rm out.txt err.txt; exit $s',
         out=R1 + 'chisq-lines: missing-カ.txt: No such file or directory\n'.encode(), status=1),

    # Lines too long for the memory: read whole or not, answered, and on to the next.
    Case('1 MB lines fit a heap of 8 MiB', [],
         stdin=long_line(1000000) + long_line(1000000, b'x') + L2,
         out=re.compile(rb'Prob\(.* <=3\.8444\) =0\.950     df = 1\n'
                        rb"error: '3\.84{1000001}x' is not a valid floating point value\.\n" +
                        re.escape(R2)),
         heap_capped=True),
    Case('line read whole, too long to answer', [], stdin=long_line(2500000, b"x") + L2,
         out=too_long(2500007, b'3.84' + b'4' * 60) + R2, heap_capped=True),
    Case('line too long to read', [], stdin=long_line(20000000) + L2,
         out=too_long(20000006, b'3.84' + b'4' * 60) + R2, heap_capped=True),
    Case('shortened text on a terminal: whole characters, escaped', [],
         stdin=b'\x1ba' + 'カ'.encode() * 21 + b'x' * 20000000 + b'\t1\n' + L2,
         out=too_long(20000067, b'\\x1ba' + 'カ'.encode() * 20) + R2,
         heap_capped=True, terminal=True),
    Case('4 MB line under an address-space limit of 64 MiB', [], stdin=long_line(4000000) + L2,
         out=R1.replace(b'3.8415', b'3.8444') + R2, address_limit_mib=64),
    Case('100 MB line under an address-space limit of 64 MiB', [],
         stdin=long_line(100000000) + L2,
         out=too_long(100000006, b'3.84' + b'4' * 60) + R2, address_limit_mib=64),
]

# File names in messages, quoted as coreutils quotes them (each form is what
# cat prints for the same name): always on one line, ready to type back.
QUOTED_NAMES = [
    (b'plain.txt', 'plain.txt'),
    (b'a,b%+@]_{x}#~', 'a,b%+@]_{x}#~'),
    ('カ.txt'.encode(), 'カ.txt'),
    (b'', "''"),
    (b'a b', "'a b'"),
    (b'a:b', "'a:b'"),
    (b'#x', "'#x'"),
    (b'{', "'{'"),
    (b'a=b', "'a=b'"),
    (b'a\\b', r"'a\b'"),
    (b"it's", '"it\'s"'),
    (b"a'b c:", '"a\'b c:"'),
    (b"a'b$", r"'a'\''b$'"),
    (b'bad\nname', r"'bad'$'\n''name'"),
    (b'end\n', r"'end'$'\n'"),
    (b'\t', r"''$'\t'"),
    (b'a\n\tb', r"'a'$'\n\t''b'"),
    (b'a\x1bb', r"'a'$'\033''b'"),
    (b'a\x7fb', r"'a'$'\177''b'"),
    (b'\xff', r"''$'\377'"),
    (b'\xc2\x85', r"''$'\302\205'"),  # a C1 control
    (b"\x1b'", r"''$'\033'\'''"),
]
CASES += [Case('file name %r quoted' % name, [name], status=1,
               err="chisq-lines: %s: No such file or directory\n" % shown)
          for name, shown in QUOTED_NAMES]


# The tail questions, one input line each: the value as the shortest text
# that reads back as the correctly rounded double (worked out with mpmath at
# 80 digits), or the error; the last row of each option shows that the line
# after an error is answered.
DF_RANGE = b"' is out of range for degrees of freedom (0 < DF <= 10000000)"
ALPHA_RANGE = b"' is out of range for alpha (0 < ALPHA <= 1)"
TAIL_ROWS = {
    '--upper': [
        (b'3.85 1', b'0.04974599072150302'),
        (b'3.83 1', b'0.05034293275988802'),  # the two sides of 0.05
        (b'40 1', b'2.539628589470865e-10'),
        (b'6.635\t1', b'0.009999419574042524'),
        (b'0.5 2.5', b'0.8638836284585888'),  # DF need not be whole
        # Read once to double: through the nearest extended value, 33.842333
        # would become the double below and give 0.17067868074342576.
        (b'33.842333 27', b'0.17067868074342554'),
        (b'361 361', b'0.49010163625190806'),  # a 20 x 20 table
        (b'1e7 1e7', b'0.4999405291960622'),  # the largest DF, in the bulk
        (b'1460 1', b'1.92528e-319'),  # subnormal: fewer digits
        (b'1480 1', b'1e-323'),
        (b'2000 1', b'0'),  # below the smallest subnormal
        (b'1e-300 1', b'1'),  # 1 - tiny rounds to 1
        (b'0 3', b'1'),
        (b'-1 3', b'1'),  # below the support: no error
        (b'-1e400 3', b'1'),
        (b'1e400 2', b'0'),  # beyond the double range
        (b'3.84', b"error: '' is not a valid floating point value."),
        (b'x 1', b"error: 'x' is not a valid floating point value."),
        (b'3.84 x', b"error: 'x' is not a valid floating point value."),
        (b'x 0', b"error: 'x' is not a valid floating point value."),  # CHI first
        (b'3.84 0', b"error: '0" + DF_RANGE),
        (b'3.84 -2', b"error: '-2" + DF_RANGE),
        (b'3.84 10000001', b"error: '10000001" + DF_RANGE),
        (b'3.84 1e-400', b"error: '1e-400" + DF_RANGE),
        (b'3.85 1', b'0.04974599072150302'),
    ],
    '--lower': [
        (b'3.85 1', b'0.950254009278497'),
        (b'400 361', b'0.9231848721215693'),
        (b'0.5 2.5', b'0.13611637154141115'),
        (b'1e-300 1', b'7.978845608028654e-151'),
        (b'-1 3', b'0'),
        (b'1e400 2', b'1'),
        (b'3.84 1e8', b"error: '1e8" + DF_RANGE),
        (b'3.85 1', b'0.950254009278497'),
    ],
    '--critical': [
        (b'0.05 1', b'3.841458820694126'),
        (b'0.01 1', b'6.634896601021215'),
        (b'0.05 361', b'406.3048013266554'),
        (b'0.05 2.5', b'6.928076113452425'),
        (b'0.5 0.5', b'0.08734760470574682'),
        (b'1e-300 1', b'1373.8726312223941'),
        (b'1 5', b'0'),
        (b'0 1', b"error: '0" + ALPHA_RANGE),
        (b'1.5 1', b"error: '1.5" + ALPHA_RANGE),
        (b'-0.05 1', b"error: '-0.05" + ALPHA_RANGE),
        (b'1e-400 1', b"error: '1e-400' is below the smallest alpha (5e-324)"),
        (b'0.05 0', b"error: '0" + DF_RANGE),
        (b'five 1', b"error: 'five' is not a valid floating point value."),
        (b'0.05 1', b'3.841458820694126'),
    ],
}
CASES += [Case('%s %r' % (option, line), [option], stdin=line + b'\n', out=answer + b'\n')
          for option, rows in TAIL_ROWS.items() for line, answer in rows]
CASES += [
    # Every line of a file answered, blank and CR LF lines included, and the
    # stored bits after each answer with --exact.
    Case('--upper on a file of lines', ['--upper', 'tails.txt'],
         out=b"0.04974599072150302\nerror: '' is not a valid floating point value.\n"
         b'2.539628589470865e-10\n'),
    Case('--exact after a tail answer', ['--critical', '--exact'], stdin=b'0.05 1\n',
         out=b'3.841458820694126\t0x1.ebb4ec31e7ef9p+1\n'),
    Case('two tail options', ['--upper', '--critical'],
         err="chisq-lines: options '--upper' and '--critical' cannot be used together\n" +
         TRY_HELP, status=2),
    Case('a tail option given twice', ['--lower', '--low'], stdin=b'-1 1\n', out=b'0\n'),
]
FILES['tails.txt'] = b'3.85 1\r\n\r\n40\t1'


def address_limit(mib):
    if not mib:
        return None
    limit = mib * 1024 * 1024
    return lambda: resource.setrlimit(resource.RLIMIT_AS, (limit, limit))


def run_on_terminal(command, stdin, cwd, env):
    """Runs with standard output on a pseudo-terminal in raw mode (no CR
    added), returning (stdout, stderr, status)."""
    controller, terminal = pty.openpty()
    tty.setraw(terminal)
    with tempfile.TemporaryFile() as err, tempfile.TemporaryFile() as inp:
        inp.write(stdin)
        inp.seek(0)
        process = subprocess.Popen(command, stdin=inp, stdout=terminal, stderr=err, cwd=cwd,
                                   env=env)
        os.close(terminal)
        out = b''
        while True:
            try:
                chunk = os.read(controller, 65536)
            except OSError:  # EIO: the terminal's other end has closed
                break
            if not chunk:
                break
            out += chunk
        os.close(controller)
        status = process.wait()
        err.seek(0)
        return out, err.read(), status


def run(case, tools, cwd):
    tool = tools['heap_capped' if case.heap_capped else 'plain']
    if case.shell is not None:
        command = ['bash', '-c', case.shell]
        env = dict(os.environ, TOOL=tool)
    else:
        command = [tool] + case.args
        env = None
    env = dict(env or os.environ, LC_ALL='C.UTF-8')
    if case.terminal:
        return run_on_terminal(command, case.stdin, cwd, env)
    result = subprocess.run(command, input=case.stdin, capture_output=True, cwd=cwd, env=env,
                            preexec_fn=address_limit(case.address_limit_mib))
    # Python reports death by a signal as its negative number, a shell as 128 + it.
    status = result.returncode if result.returncode >= 0 else 128 - result.returncode
    return result.stdout, result.stderr, status


def shown(data, limit=300):
    return data if len(data) <= limit else data[:limit] + b'... (%d bytes)' % len(data)


def check(case, out, err, status):
    problems = []
    if isinstance(case.out, re.Pattern):
        if not case.out.fullmatch(out):
            problems.append('stdout %r does not match %r' % (shown(out), shown(case.out.pattern)))
    elif out != case.out:
        problems.append('stdout %r, expected %r' % (shown(out), shown(case.out)))
    if case.err is None and err:
        problems.append('stderr not empty: %r' % shown(err))
    if case.err is not None and case.err.encode() not in err:
        problems.append('stderr %r lacks %r' % (shown(err), case.err))
    if status != case.status:
        problems.append('exit status %d, expected %d' % (status, case.status))
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--tool', required=True)
    parser.add_argument('--heap-capped-tool', required=True)
    parser.add_argument('--version', required=True)
    parser.add_argument('--no-address-limit', action='store_true',
                        help='skip the rows under ulimit -v (AddressSanitizer builds)')
    options = parser.parse_args()
    tools = {'plain': os.path.abspath(options.tool),
             'heap_capped': os.path.abspath(options.heap_capped_tool)}
    for case in CASES:
        if case.name == '--version':
            case.out = VERSION % options.version.encode()

    failed = 0
    with tempfile.TemporaryDirectory() as folder:
        for name, content in FILES.items():
            if content is None:
                os.mkdir(os.path.join(folder, name))
            else:
                with open(os.path.join(folder, name), 'wb') as f:
                    f.write(content)
        for case in CASES:
            if case.address_limit_mib and options.no_address_limit:
                print('skip %s (no address-space limit with AddressSanitizer)' % case.name)
                continue
            problems = check(case, *run(case, tools, folder))
            print('%s %s' % ('FAIL' if problems else 'ok  ', case.name))
            for problem in problems:
                print('     ' + problem)
            failed += bool(problems)
    print('%d of %d cases failed' % (failed, len(CASES)) if failed else 'all cases passed')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
