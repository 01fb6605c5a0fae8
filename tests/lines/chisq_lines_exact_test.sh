#!/usr/bin/env bash
# chisq-lines --exact on the grid and 20,000 random inputs
# (exact/exact_input.txt) must print exactly the bytes of
# exact/exact_expected.txt, written by the x86-64 Linux build: every build,
# on every processor, is held to the same stored probabilities, bit for bit.
#   chisq_lines_exact_test.sh TOOL, or RUNNER... TOOL
set -euo pipefail
exact=$(dirname "$0")/exact
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
LC_ALL=C.UTF-8 "$@" --exact "$exact/exact_input.txt" >"$actual"
if cmp -s "$actual" "$exact/exact_expected.txt"; then
  echo "ok   $(wc -l <"$actual") lines the same as exact_expected.txt"
  exit 0
fi
# Each differing line with its input; a difference in the printed part is
# counted apart, since a last-bit difference rarely shows in three decimals.
awk -v expected="$exact/exact_expected.txt" -v actual="$actual" '
  {
    getline want <expected
    got = ""
    getline got <actual
    if (want == got) next
    split(want, w, "\t"); split(got, g, "\t")
    if (w[1] != g[1]) printed++
    if (n++ < 20) print "input " $0 ":\n  expected " want "\n  got      " got
  }
  END { print "FAIL " n + 0 " of " NR " lines differ from exact_expected.txt, " printed + 0 " of them in the printed line" }
' "$exact/exact_input.txt"
exit 1
