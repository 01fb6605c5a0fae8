#!/usr/bin/env python3
"""chisq-lines throughput: lines a second over a file of a million lines.

The file (written once into FOLDER, then reused) holds the same mix each
time: DF cycling through 1 to 100 and chi-square values spread from a
quarter of DF to twice DF, every line a result line. The tool's CPU time
(user + system) decides the rate, so that other work on the machine slows it
little; the wall-clock rate is shown beside it.

With --beside, a second command that does the same work (the WebAssembly
build under node) reads the same file; its times over the tool's are shown,
and the two must print the same lines. With --option, both are given that
option (--upper: the p-value of every line instead of its result line).

    lines_throughput.py --tool build/lines/chisq-lines --folder build/bench \\
        --beside 'node build-wasm/lines/chisq-lines.js'
"""
import argparse
import hashlib
import os
import resource
import shlex
import subprocess
import sys
import time

LINES = 1000000


def write_input(path, lines):
    seed = 12345
    with open(path, "w") as out:
        for i in range(lines):
            seed = (seed * 6364136223846793005 + 1442695040888963407) % 2**64
            fraction = (seed >> 11) / 2**53
            df = i % 100 + 1
            out.write("%.6g\t%d\n" % (df * (0.25 + 1.75 * fraction), df))


def run(command, path, lines):
    """Runs `command -` on the file; returns CPU and wall-clock seconds and
    a digest of what it printed."""
    digest = hashlib.sha256()
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.monotonic()
    with open(path, "rb") as source:
        tool = subprocess.Popen(command + ["-"], stdin=source, stdout=subprocess.PIPE)
        for chunk in iter(lambda: tool.stdout.read(1 << 16), b""):
            digest.update(chunk)
        status = tool.wait()
    wall = time.monotonic() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    name = " ".join(command)
    if status != 0:
        sys.exit("%s ended with status %d" % (name, status))
    print("%s, %d lines: %.0f lines/s (CPU %.1f s), %.0f lines/s wall-clock (%.1f s)"
          % (name, lines, lines / cpu, cpu, lines / wall, wall))
    return cpu, wall, digest.digest()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tool", required=True)
    parser.add_argument("--folder", required=True)
    parser.add_argument("--lines", type=int, default=LINES)
    parser.add_argument("--beside", help="a second command, timed on the same file")
    parser.add_argument("--option", action="append", default=[],
                        help="an option for both commands, e.g. --option=--upper")
    args = parser.parse_args()
    os.makedirs(args.folder, exist_ok=True)
    path = os.path.join(args.folder, "lines-%d.tsv" % args.lines)
    if not os.path.exists(path):
        write_input(path + ".part", args.lines)
        os.replace(path + ".part", path)
    cpu, wall, printed = run([args.tool] + args.option, path, args.lines)
    if args.beside:
        beside_cpu, beside_wall, beside_printed = run(shlex.split(args.beside) + args.option,
                                                      path, args.lines)
        if beside_printed != printed:
            sys.exit("%s and %s print different lines" % (args.beside, args.tool))
        print("%s over %s: %.2fx CPU, %.2fx wall-clock"
              % (args.beside, args.tool, beside_cpu / cpu, beside_wall / wall))
    return 0


if __name__ == "__main__":
    sys.exit(main())
