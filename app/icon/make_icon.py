#!/usr/bin/env python3
"""Draws the calculator's 32 x 32 icon into chisq-calc.png.

The picture: a chi-square density curve on a card, the area under it up to
the 95 % point shaded, the tail left open. 16 colours, index 0 transparent.
Run it again after changing the drawing and commit both files:
    python3 app/icon/make_icon.py
"""
import math
import os
import struct
import zlib

SIZE = 32
PALETTE = [
    (0, 0, 0),         # 0 transparent
    (40, 40, 48),      # 1 card border
    (250, 248, 236),   # 2 card
    (96, 96, 104),     # 3 axes
    (30, 70, 160),     # 4 curve
    (120, 160, 225),   # 5 shaded area
    (200, 60, 40),     # 6 95 % mark
] + [(0, 0, 0)] * 9


def density(x, df=4):
    # chi-square density with df = 4: x e^(-x/2) / 4
    return x * math.exp(-x / 2.0) / 4.0 if x > 0 else 0.0


def draw():
    px = [[0] * SIZE for _ in range(SIZE)]
    # Card with cut corners.
    for y in range(1, SIZE - 1):
        for x in range(1, SIZE - 1):
            corner = min(x - 1, SIZE - 2 - x) + min(y - 1, SIZE - 2 - y) < 2
            if not corner:
                edge = x in (1, SIZE - 2) or y in (1, SIZE - 2)
                px[y][x] = 1 if edge else 2
    # Card corners get the border colour along the cut.
    for (x, y) in [(2, 2), (SIZE - 3, 2), (2, SIZE - 3), (SIZE - 3, SIZE - 3)]:
        px[y][x] = 1

    left, right, base, top = 5, 27, 26, 6
    x_max, y_max = 14.0, 0.2
    critical = 9.4877  # 95 % point of chi-square with 4 degrees of freedom

    heights = []
    for col in range(left + 1, right + 1):
        x = (col - left) / (right - left) * x_max
        heights.append((col, x, base - density(x) / y_max * (base - top)))
    for col, x, h in heights:
        if x <= critical:
            for row in range(int(math.ceil(h)), base):
                px[row][col] = 5
    # The curve, joined column to column.
    prev = base  # the curve starts on the axis at x = 0
    for col, x, h in heights:
        row = int(round(h))
        rows = range(min(prev, row), max(prev, row) + 1)
        for r in rows:
            px[r][col] = 4
        prev = row
    for col in range(left, right + 1):
        px[base][col] = 3
    for row in range(top - 1, base + 1):
        px[row][left] = 3
    mark = left + int(round(critical / x_max * (right - left)))
    for row in range(base - 2, base + 2):
        px[row][mark] = 6
    return px


def png(pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b""
    for row in pixels:
        raw += b"\x00" + bytes((row[i] << 4) | row[i + 1] for i in range(0, SIZE, 2))
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 4, 3, 0, 0, 0)  # 4-bit palette
    plte = b"".join(bytes(c) for c in PALETTE)
    trns = b"\x00"  # index 0 fully transparent, the rest opaque
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", plte) +
            chunk(b"tRNS", trns) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "chisq-calc.png")
    with open(out, "wb") as f:
        f.write(png(draw()))
