#!/usr/bin/env python3
"""One Google Benchmark beside itself in two builds: the time of each case in
both and their ratio.

Each program runs the cases matched by --filter ROUNDS times, the two in
turn, and each case keeps its least CPU time, so that other work on the
machine moves the figures little. The ratio is the second program's time
over the first's.

    compare_paths.py --filter '^BM_Calculation/' \\
        x87=build/bench/chisq-bench software=build-soft/bench/chisq-bench
"""
import argparse
import json
import subprocess
import sys


def run(program, pattern):
    """The cases' CPU times in nanoseconds and labels, by case name."""
    output = subprocess.run(
        [program, "--benchmark_filter=" + pattern, "--benchmark_format=json"],
        check=True, stdout=subprocess.PIPE).stdout
    units = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
    cases = {}
    for case in json.loads(output)["benchmarks"]:
        if case.get("run_type", "iteration") != "iteration":
            continue
        cases[case["name"]] = (case["cpu_time"] * units[case["time_unit"]],
                               case.get("label", ""))
    return cases


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--filter", required=True, help="the cases, as --benchmark_filter")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("builds", nargs=2, metavar="NAME=PROGRAM")
    args = parser.parse_args()
    names, programs = zip(*(build.split("=", 1) for build in args.builds))
    best = [{}, {}]
    for _ in range(args.rounds):
        for times, program in zip(best, programs):
            for name, (ns, label) in run(program, args.filter).items():
                if name not in times or ns < times[name][0]:
                    times[name] = (ns, label)
    common = [name for name in best[0] if name in best[1]]
    if not common:
        sys.exit("no case of %s runs in both programs" % args.filter)
    width = max(len(name) for name in common)
    print("%-*s %12s %12s  %6s  %s"
          % (width, "", names[0] + " us", names[1] + " us", "ratio", "case"))
    ratios = []
    for name in common:
        (first, label), (second, _) = best[0][name], best[1][name]
        ratios.append(second / first)
        print("%-*s %12.1f %12.1f  %6.2f  %s"
              % (width, name, first / 1e3, second / 1e3, ratios[-1], label))
    print("%s over %s: %.2f to %.2f" % (names[1], names[0], min(ratios), max(ratios)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
