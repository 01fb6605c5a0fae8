#!/usr/bin/env python3
"""Draws the calculator's icon: the window's 32 x 32 icon chisq-calc.png and
the menu's icons hicolor/NxN/apps/chisq-calc.png in the other sizes desktops
use, and the Windows build's icon file windows/resources/chisq-calc.ico with
the same pictures.

The picture: a chi-square density curve on a card, the area under it up to
the 95 % point shaded, the tail left open. At 32 pixels it is placed pixel
by pixel in 16 colours, index 0 transparent; the other sizes draw the same
shapes smoothly, each pixel the mean of a grid of samples.
Run it again after changing the drawing and commit every file it writes:
    python3 desktop/icon/make_icon.py
`--check` only compares the committed files with what it would write.
"""
import math
import os
import struct
import sys
import zlib

SIZE = 32
SMOOTH_SIZES = (16, 24, 48, 64, 128, 256)
PALETTE = [
    (0, 0, 0),         # 0 transparent
    (40, 40, 48),      # 1 card border
    (250, 248, 236),   # 2 card
    (96, 96, 104),     # 3 axes
    (30, 70, 160),     # 4 curve
    (120, 160, 225),   # 5 shaded area
    (200, 60, 40),     # 6 95 % mark
] + [(0, 0, 0)] * 9
TRANSPARENT, BORDER, CARD, AXES, CURVE, SHADED, MARK = range(7)

# The plot inside the card, in pixels of the 32 x 32 drawing.
LEFT, RIGHT, BASE, TOP = 5, 27, 26, 6
X_MAX, Y_MAX = 14.0, 0.2
CRITICAL = 9.4877  # 95 % point of chi-square with 4 degrees of freedom


def density(x, df=4):
    # chi-square density with df = 4: x e^(-x/2) / 4
    return x * math.exp(-x / 2.0) / 4.0 if x > 0 else 0.0


def density_slope(x):
    return math.exp(-x / 2.0) * (1.0 - x / 2.0) / 4.0 if x > 0 else 0.25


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

    left, right, base, top = LEFT, RIGHT, BASE, TOP
    x_max, y_max = X_MAX, Y_MAX
    critical = CRITICAL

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


def colour_at(u, v, line):
    """The palette index at the point (u, v) of the 32 x 32 drawing's plane
    (pixel (x, y) covers x <= u < x + 1, y <= v < y + 1). Lines are `line`
    units wide, so that they stay visible at small sizes."""
    # The card: the square from 1 to 31 with its corners cut at 45 degrees.
    du, dv = abs(u - 16.0), abs(v - 16.0)
    if du > 15.0 or dv > 15.0 or du + dv > 28.0:
        return TRANSPARENT
    inset = 15.0 - line
    if du > inset or dv > inset or du + dv > 28.0 - line * math.sqrt(2.0):
        return BORDER
    # The plot: the axes' pixel centres are where the 32 x 32 drawing has them.
    x0, y0 = LEFT + 0.5, BASE + 0.5
    scale_x = (RIGHT - LEFT) / X_MAX
    scale_y = (BASE - TOP) / Y_MAX
    half = line / 2.0
    mark = x0 + CRITICAL * scale_x
    if abs(u - mark) <= half and BASE - 2.0 <= v <= BASE + 2.0:
        return MARK
    if (abs(v - y0) <= half and x0 - half <= u <= RIGHT + 1.0) or \
       (abs(u - x0) <= half and TOP - 1.0 <= v <= y0 + half):
        return AXES
    if u > x0:
        x = (u - x0) / scale_x
        curve_v = y0 - density(x) * scale_y
        if u <= RIGHT + 1.0 and v <= y0:  # the curve starts on the axis
            slope = density_slope(x) * scale_y / scale_x
            if abs(v - curve_v) / math.sqrt(1.0 + slope * slope) <= line * 0.6:
                return CURVE
        if x <= CRITICAL and curve_v < v < y0:
            return SHADED
    return CARD


def render(size, samples=4):
    """RGBA rows of the drawing at `size` pixels, each pixel the mean of
    samples x samples points."""
    unit = size / 32.0
    line = max(1.0, 1.0 / unit)  # at least one pixel wide
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            red = green = blue = alpha = 0
            for j in range(samples):
                for i in range(samples):
                    index = colour_at((x + (i + 0.5) / samples) / unit,
                                      (y + (j + 0.5) / samples) / unit, line)
                    if index != TRANSPARENT:
                        r, g, b = PALETTE[index]
                        red, green, blue, alpha = red + r, green + g, blue + b, alpha + 1
            if alpha:
                row += bytes((round(red / alpha), round(green / alpha), round(blue / alpha),
                              round(255 * alpha / (samples * samples))))
            else:
                row += b"\x00\x00\x00\x00"
        rows.append(bytes(row))
    return rows


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png(pixels):
    raw = b""
    for row in pixels:
        raw += b"\x00" + bytes((row[i] << 4) | row[i + 1] for i in range(0, SIZE, 2))
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 4, 3, 0, 0, 0)  # 4-bit palette
    plte = b"".join(bytes(c) for c in PALETTE)
    trns = b"\x00"  # index 0 fully transparent, the rest opaque
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", plte) +
            chunk(b"tRNS", trns) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def png_rgba(rows):
    size = len(rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


ICO_SIZES = (16, 24, 32, 48, 256)


def dib(rows):
    """An icon image as Windows stores it below 256 pixels: a 32-bit BGRA
    bitmap, bottom row first, then the 1-bit AND mask (all zero: the alpha
    channel says what is transparent)."""
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b""
    for row in reversed(rows):
        pixels += b"".join(bytes((row[i + 2], row[i + 1], row[i], row[i + 3]))
                           for i in range(0, len(row), 4))
    mask_row = ((size + 31) // 32) * 4
    return header + pixels + b"\x00" * (mask_row * size)


def ico(images):
    """An .ico file of (size, data) pairs; a size of 256 is written as 0."""
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = body = b""
    for size, data in images:
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        body += data
        offset += len(data)
    return directory + entries + body


def palette_rows(pixels):
    """The 16-colour drawing as RGBA rows, index 0 transparent."""
    return [b"".join(bytes(PALETTE[i]) + (b"\x00" if i == TRANSPARENT else b"\xff") for i in row)
            for row in pixels]


def windows_icon():
    """The 32-pixel image is the window's 16-colour drawing, as on Linux; the
    256-pixel one is stored as PNG, as Windows Vista and later read it."""
    images = []
    for size in ICO_SIZES:
        if size == SIZE:
            images.append((size, dib(palette_rows(draw()))))
        elif size == 256:
            images.append((size, png_rgba(render(size))))
        else:
            images.append((size, dib(render(size))))
    return ico(images)


def icons():
    """Every file this script writes, by its path beside the script."""
    files = {"chisq-calc.png": png(draw())}
    for size in SMOOTH_SIZES:
        path = os.path.join("hicolor", "%dx%d" % (size, size), "apps", "chisq-calc.png")
        files[path] = png_rgba(render(size))
    files[os.path.join("..", "..", "windows", "resources", "chisq-calc.ico")] = windows_icon()
    return files


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    check = sys.argv[1:] == ["--check"]
    stale = []
    for path, data in icons().items():
        full = os.path.join(here, path)
        if check:
            if not os.path.isfile(full) or open(full, "rb").read() != data:
                stale.append(path)
        else:
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "wb") as f:
                f.write(data)
    if stale:
        print("out of date, run desktop/icon/make_icon.py: " + " ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
