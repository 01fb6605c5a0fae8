"""The Linux tool's table of cases (chisq_lines_command_test.py) run on
another build of chisq-lines, started through a runner (qemu-aarch64, node,
Wine): each row the same arguments and input, the same bytes expected. The
caller says how a row holds on its build, or why it is left out, and may add
rows of its own."""
import os
import stat
import tempfile

import chisq_lines_command_test as linux


def launcher(folder, name, runner, tool):
    """A script that starts the tool through the runner: the rows' shell
    command lines name one program."""
    path = os.path.join(folder, name)
    with open(path, 'w') as f:
        f.write('#!/bin/sh\nexec %s "%s" "$@"\n' % (
            ' '.join('"%s"' % part for part in runner), os.path.abspath(tool)))
    os.chmod(path, stat.S_IRWXU)
    return path


class Tally:
    """Prints each row's outcome and counts the failures."""

    def __init__(self):
        self.run = self.failed = 0

    def row(self, name, problems):
        self.run += 1
        print('%s %s' % ('FAIL' if problems else 'ok  ', name))
        for problem in problems:
            print('     ' + problem)
        self.failed += bool(problems)

    def status(self):
        print('%d of %d cases failed' % (self.failed, self.run) if self.failed
              else 'all %d cases passed' % self.run)
        return 1 if self.failed else 0


def run_table(runner, programs, version, adapt, own_rows=()):
    """Runs the table with each of programs ({'plain': path, 'heap_capped':
    path or None}) started through runner. adapt(case) gives the row as it
    holds on this build, or a text saying why it is left out. own_rows are
    (name, check) pairs; check(tools, inputs) gives a list of problems.
    Returns the exit status."""
    tally = Tally()
    with tempfile.TemporaryDirectory() as folder:
        tools = {kind: launcher(folder, 'chisq-lines-' + kind, runner, path) if path else None
                 for kind, path in programs.items()}
        inputs = os.path.join(folder, 'inputs')
        os.mkdir(inputs)
        for name, content in linux.FILES.items():
            if content is None:
                os.mkdir(os.path.join(inputs, name))
            else:
                with open(os.path.join(inputs, name), 'wb') as f:
                    f.write(content)

        for case in linux.CASES:
            if case.name == '--version':
                case.out = linux.VERSION % version.encode()
            row = adapt(case)
            if isinstance(row, str):
                print('left out %s: %s' % (case.name, row))
                continue
            tally.row(row.name, linux.check(row, *linux.run(row, tools, inputs)))
        for name, check in own_rows:
            tally.row(name, check(tools, inputs))
    return tally.status()
