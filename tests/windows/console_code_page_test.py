#!/usr/bin/env python3
"""chisq-lines.exe typed at in a real console: Wine's, which draws on the
Unix terminal of a detached tmux pane, read back with capture-pane. In each
code page (932 as on a Japanese system, 437 as on an American one; chcp sets
it, as a user would) the result line must show its katakana, for a line split
at a space and one split at a TAB, and so must the iteration-limit message
of the run-time layer (the Windows unit tests' child mode writes it). What is
typed reaches the tool as characters, a full-width digit too.
"""
import argparse
import os
import re
import shlex
import subprocess
import sys
import tempfile
import time

RESULT = 'Prob(カイジジョウ <=3.8415) =0.950     df = 1'
TYPED_ERROR = "error: '\uff13' is not a valid floating point value."
LIMIT_MESSAGE = '         クリカエシ　カイスウ　オ－バ－  @1'
PROMPT = re.compile(r'^[A-Z]:\\[^>]*>')  # with what was typed after it
CODE_PAGES = ['932', '437']
WAIT_SECONDS = 60


def is_answer(line):
    return line.startswith(('Prob(', 'error: '))


def windows_path(path):
    return 'Z:' + os.path.abspath(path).replace('/', '\\')


class Pane:
    """A tmux server of its own, with one pane running cmd under Wine."""

    def __init__(self, socket, command):
        self.socket = socket
        self.env = dict(os.environ, LC_ALL='C.UTF-8')
        self.env.pop('TMUX', None)  # a server of its own even when run inside tmux
        self.tmux('new-session', '-d', '-x', '150', '-y', '40', command)

    def tmux(self, *args):
        return subprocess.run(['tmux', '-u', '-S', self.socket, '-f', '/dev/null', *args],
                              env=self.env, check=True, capture_output=True).stdout

    def lines(self):
        screen = self.tmux('capture-pane', '-p', '-J').decode('utf-8', 'replace')
        return [line.rstrip() for line in screen.splitlines()]

    def type(self, *keys):
        self.tmux('send-keys', *keys)

    def wait_for(self, condition, what):
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            if condition(self.lines()):
                return True
            time.sleep(0.2)
        print('timed out waiting for %s' % what)
        return False

    def wait_for_prompts(self, count):
        return self.wait_for(lambda lines: sum(bool(PROMPT.match(l)) for l in lines) >= count,
                             'prompt %d' % count)

    def close(self):
        subprocess.run(['tmux', '-S', self.socket, 'kill-server'], env=self.env,
                       capture_output=True)


def check_code_page(code_page, options, folder):
    cmd = [os.path.abspath(options.runner[0]), os.path.abspath(options.runner[1]), 'cmd']
    pane = Pane(os.path.join(folder, 'tmux-' + code_page),
                'exec env LC_ALL=C.UTF-8 ' + shlex.join(cmd))
    try:
        # Each command waits for cmd's prompt: keys typed while cmd starts a
        # program can be lost.
        steps = pane.wait_for_prompts(1)
        if steps:
            pane.type('chcp ' + code_page, 'Enter')
            steps = pane.wait_for_prompts(2)
        if steps:
            pane.type(windows_path(options.unit_tests) + ' --child=search-limit', 'Enter')
            steps = pane.wait_for_prompts(3)
        if steps:
            pane.type(windows_path(options.tool), 'Enter')
            # The tool takes what is typed once it has started; the console
            # holds it until then.
            # A full-width digit, as a Japanese input method types it: the
            # answer quotes it as typed. (Ctrl+Z, which ends typed input, is
            # the unit tests' matter: Wine's console on a Unix terminal does
            # not pass it on.)
            pane.type('3.841459 1', 'Enter', '3.841459', 'Tab', '1', 'Enter')
            pane.type('\uff13 1', 'Enter')
            steps = pane.wait_for(lambda lines: sum(is_answer(l) for l in lines) >= 3,
                                  'three answers')
        screen = pane.lines()
    finally:
        pane.close()
    problems = []
    if 'Active code page: %s' % code_page not in screen:
        problems.append('the code page was not set')
    if screen.count(RESULT) != 2:
        problems.append('%d result lines shown right, 2 expected' % screen.count(RESULT))
    if TYPED_ERROR not in screen:
        problems.append('the typed full-width digit is not quoted as typed')
    if LIMIT_MESSAGE not in screen:
        problems.append('the iteration-limit message is not shown right')
    print('screen in code page %s:' % code_page)
    while screen and not screen[-1]:
        screen.pop()
    for line in screen:
        print('  | ' + line)
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--runner', nargs=2, required=True, metavar=('SCRIPT', 'PREFIX'))
    parser.add_argument('--tool', required=True)
    parser.add_argument('--unit-tests', required=True)
    options = parser.parse_args()

    failed = 0
    with tempfile.TemporaryDirectory() as folder:
        for code_page in CODE_PAGES:
            problems = check_code_page(code_page, options, folder)
            print('%s code page %s' % ('FAIL' if problems else 'ok  ', code_page))
            for problem in problems:
                print('     ' + problem)
            failed += bool(problems)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
