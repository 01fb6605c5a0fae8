#!/usr/bin/env python3
"""Compares the scenarios a window driver knows (DRIVER... --list, one name
a line) with those CMake registers as tests of it, so that a scenario added
to one list and not to the other fails here instead of never running.

    same_scenarios.py --registered NAME... -- DRIVER...
"""
import argparse
import subprocess
import sys


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--registered', nargs='+', required=True)
    parser.add_argument('driver', nargs=argparse.REMAINDER)
    options = parser.parse_args()
    driver = options.driver[1:] if options.driver[:1] == ['--'] else options.driver
    result = subprocess.run(driver + ['--list'], stdout=subprocess.PIPE, timeout=120, check=True)
    listed = result.stdout.decode().split()
    registered = options.registered
    problems = []
    for name in sorted(set(listed) - set(registered)):
        problems.append('%s: the driver has it, no test runs it' % name)
    for name in sorted(set(registered) - set(listed)):
        problems.append('%s: registered as a test, unknown to the driver' % name)
    for names, where in ((listed, 'the driver'), (registered, 'the tests')):
        for name in sorted({n for n in names if names.count(n) > 1}):
            problems.append('%s: twice in %s' % (name, where))
    for problem in problems:
        print(problem)
    if not listed:
        problems.append('the driver listed nothing')
        print(problems[-1])
    print('%d scenarios, %s' % (len(listed), 'different' if problems else 'the same'))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
