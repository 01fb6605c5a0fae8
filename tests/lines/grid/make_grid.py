#!/usr/bin/env python3
"""Writes grid_input.txt: chi-square values and degrees of freedom over the
tool's domain, from the lower tail to the far upper tail, in the number
forms a user types, for comparing the printed lines of two builds (Linux
and Windows) with grid_expected.txt. Deterministic: a fixed linear
congruential generator, so the file is the same on every run.
    python3 tests/lines/grid/make_grid.py   (then regenerate grid_expected.txt
    with the Linux build: build/lines/chisq-lines < grid_input.txt)
"""
import os

DEGREES = list(range(1, 31)) + [40, 50, 60, 80, 100, 150, 200, 250, 300, 342, 343, 344, 400]
MULTIPLIERS = ['0.001', '0.01', '0.1', '0.25', '0.5', '0.75', '0.9', '1', '1.1', '1.25',
               '1.5', '2', '3', '5', '10', '100']


class Lcg:
    def __init__(self, seed):
        self.state = seed

    def next(self, bound):
        self.state = (self.state * 6364136223846793005 + 1442695040888963407) % (1 << 64)
        return (self.state >> 33) % bound


def decimal(digits, point):
    """A decimal of the digit string with the point after `point` digits."""
    if point <= 0:
        return '0.' + '0' * -point + digits
    if point >= len(digits):
        return digits + '0' * (point - len(digits))
    return digits[:point] + '.' + digits[point:]


def lines():
    out = []
    for df in DEGREES:
        for m in MULTIPLIERS:
            # df * m to six significant digits, written as a decimal
            value = float(m) * df
            out.append('%s\t%d' % (('%.6g' % value), df))
    rng = Lcg(20261215)
    for _ in range(2400):
        df = 1 + rng.next(400)
        digits = ''.join(str(rng.next(10)) for _ in range(1 + rng.next(12))).lstrip('0') or '0'
        form = rng.next(4)
        if form == 0:    # near the degrees of freedom
            text = decimal(digits, len(str(df)) + rng.next(2) - 1)
        elif form == 1:  # anywhere from tiny to huge
            text = digits[0] + ('.' + digits[1:] if len(digits) > 1 else '') + \
                'E' + str(rng.next(80) - 40)
        elif form == 2:  # small
            text = decimal(digits, -rng.next(4))
        else:            # a whole number
            text = digits
        if rng.next(50) == 0:
            text = '-' + text
        out.append('%s\t%d' % (text, df))
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, 'grid_input.txt'), 'w') as f:
        f.write('\n'.join(lines()) + '\n')


if __name__ == '__main__':
    main()
