#!/usr/bin/env python3
"""Writes exact_input.txt: the grid's inputs (../grid/grid_input.txt) and
20,000 more drawn at random over the tool's domain, for comparing the stored
probabilities of every build bit for bit (chisq-lines --exact) with
exact_expected.txt. Deterministic: a fixed linear congruential generator.
    python3 tests/lines/exact/make_exact_input.py   (then regenerate
    exact_expected.txt with the x86-64 Linux build:
    LC_ALL=C.UTF-8 build/lines/chisq-lines --exact exact_input.txt)
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'grid'))
from make_grid import Lcg  # noqa: E402  the grid's generator, one definition


def uniform(lcg, low, high):
    return low + (high - low) * lcg.next(1 << 30) / (1 << 30)

RANDOM_LINES = 20000


def random_line(lcg):
    # Degrees of freedom from 1 to 350, smaller ones more often; a
    # chi-square value around the distribution's bulk, spread over decades
    # from the far lower to the far upper tail, with 1 to 17 digits.
    df = max(1, int(math.exp(uniform(lcg, 0, math.log(350)))))
    chi = df * math.exp(uniform(lcg, math.log(1e-4), math.log(30)))
    digits = 1 + lcg.next(17)
    text = '%.*g' % (digits, chi)
    if lcg.next(50) == 0:
        text = '-' + text
    return '%s\t%d\n' % (text, df)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, '..', 'grid', 'grid_input.txt'), encoding='utf-8') as grid:
        lines = grid.readlines()
    lcg = Lcg(20261217)
    lines += [random_line(lcg) for _ in range(RANDOM_LINES)]
    with open(os.path.join(here, 'exact_input.txt'), 'w', encoding='utf-8', newline='\n') as out:
        out.writelines(lines)


if __name__ == '__main__':
    main()
