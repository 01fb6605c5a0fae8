#!/usr/bin/env python3
"""chisq-lines throughput: lines a second over a file of a million lines.

The file (written once into FOLDER, then reused) holds the same mix each
time: DF cycling through 1 to 100 and chi-square values spread from a
quarter of DF to twice DF, every line a result line. The tool's CPU time
(user + system) decides the rate, so that other work on the machine slows it
little; the wall-clock rate is shown beside it.

    lines_throughput.py --tool build/lines/chisq-lines --folder build/bench
"""
import argparse
import os
import resource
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


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tool", required=True)
    parser.add_argument("--folder", required=True)
    parser.add_argument("--lines", type=int, default=LINES)
    args = parser.parse_args()
    os.makedirs(args.folder, exist_ok=True)
    path = os.path.join(args.folder, "lines-%d.tsv" % args.lines)
    if not os.path.exists(path):
        write_input(path + ".part", args.lines)
        os.replace(path + ".part", path)
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.monotonic()
    with open(path, "rb") as source, open(os.devnull, "wb") as sink:
        status = subprocess.run([args.tool, "-"], stdin=source, stdout=sink).returncode
    wall = time.monotonic() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    if status != 0:
        sys.exit("chisq-lines ended with status %d" % status)
    print("chisq-lines, %d lines: %.0f lines/s (CPU %.1f s), %.0f lines/s wall-clock (%.1f s)"
          % (args.lines, args.lines / cpu, cpu, args.lines / wall, wall))
    return 0


if __name__ == "__main__":
    sys.exit(main())
