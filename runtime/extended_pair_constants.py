#!/usr/bin/env python3
"""Writes runtime/extended_pair_constants.h: constants as pairs of extended numbers.

Each constant c is split into hi = c rounded to 64 bits and lo = (c - hi)
rounded to 64 bits, computed with mpmath at 400 bits.

    python3 runtime/extended_pair_constants.py > runtime/extended_pair_constants.h
    clang-format -i runtime/extended_pair_constants.h
"""
import mpmath

mpmath.mp.prec = 400


def fields(v):
    """The significand and sign-exponent word of v rounded to 64 bits."""
    sign = 0x8000 if v < 0 else 0
    v = abs(v)
    e = int(mpmath.floor(mpmath.log(v, 2)))
    while v >= mpmath.mpf(2) ** (e + 1):
        e += 1
    while v < mpmath.mpf(2) ** e:
        e -= 1
    m = int(mpmath.nint(v * mpmath.mpf(2) ** (63 - e)))
    if m == 2**64:
        m //= 2
        e += 1
    value = mpmath.mpf(m) * mpmath.mpf(2) ** (e - 63)
    return m, sign | (e + 16383), (-value if sign else value)


CONSTANTS = [
    ("kLn2", "ln 2", mpmath.log(2)),
    ("kHalfLn2Pi", "ln(2 pi) / 2", mpmath.log(2 * mpmath.pi) / 2),
    ("kInverse2Pi", "1 / (2 pi)", 1 / (2 * mpmath.pi)),
    ("kEulerGamma", "Euler's constant", mpmath.euler),
]

# ln Gamma(1 + a) = sum over k >= 1 of c_k a^k, c_1 = -Euler's constant,
# c_k = (-1)^k zeta(k) / k.
SERIES = [-mpmath.euler] + [(-1) ** k * mpmath.zeta(k) / k for k in range(2, 15)]

print("// Written by runtime/extended_pair_constants.py; do not edit.")
print("#pragma once")
print()
print('#include "runtime/extended_pair.h"')
print()
print("namespace rt::pair_constants {")
for name, what, value in CONSTANTS:
    hi_m, hi_e, hi = fields(value)
    lo_m, lo_e, _ = fields(value - hi)
    print()
    print(f"// {what}")
    print(f"inline const ExtendedPair {name} = {{Extended::FromBits({{0x{hi_m:016X}, 0x{hi_e:04X}}}),")
    print(f"                                 Extended::FromBits({{0x{lo_m:016X}, 0x{lo_e:04X}}})}};")
print()
print("// The coefficients c_1 ... c_14 of ln Gamma(1 + a) = sum of c_k a^k.")
print(f"inline const ExtendedPair kLogGammaOnePlusSeries[{len(SERIES)}] = {{")
for value in SERIES:
    hi_m, hi_e, hi = fields(value)
    lo_m, lo_e, _ = fields(value - hi)
    print(f"    {{Extended::FromBits({{0x{hi_m:016X}, 0x{hi_e:04X}}}), "
          f"Extended::FromBits({{0x{lo_m:016X}, 0x{lo_e:04X}}})}},")
print("};")
print()
print("}  // namespace rt::pair_constants")
