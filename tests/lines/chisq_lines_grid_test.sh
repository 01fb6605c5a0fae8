#!/usr/bin/env bash
# chisq-lines on the grid of inputs (grid/grid_input.txt) must print exactly
# the bytes of grid/grid_expected.txt, written by the Linux build: the Linux,
# Windows, aarch64 and WebAssembly builds are held to the same lines.
#   chisq_lines_grid_test.sh TOOL, or RUNNER... TOOL
set -euo pipefail
grid=$(dirname "$0")/grid
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
LC_ALL=C.UTF-8 "$@" "$grid/grid_input.txt" >"$actual"
if cmp -s "$actual" "$grid/grid_expected.txt"; then
  echo "ok   $(wc -l <"$actual") lines the same as grid_expected.txt"
  exit 0
fi
# Each differing line with its input, so that a last-bit difference of the
# arithmetic can be told from a formatting one.
paste "$grid/grid_input.txt" "$grid/grid_expected.txt" "$actual" | awk -F'\t' '
  $3 != $4 { if (n++ < 20) print "input " $1 "\t" $2 ":\n  expected " $3 "\n  got      " $4 }
  END { print "FAIL " n " of " NR " lines differ from grid_expected.txt" }'
exit 1
