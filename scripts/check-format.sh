#!/usr/bin/env bash
# Fails, listing the files, when a C++ source the repository tracks is not
# formatted as .clang-format says. `scripts/check-format.sh --fix` formats
# them in place. Qt Test data tables sit between "clang-format off" and
# "clang-format on" so that each row stays on one line.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
  clang-format -i "${sources[@]}"
  exit 0
fi
# One run over all of them; each place it would change is reported as
# "FILE:LINE:COLUMN: error: code should be clang-formatted".
report=$(clang-format --dry-run -Werror "${sources[@]}" 2>&1) && exit 0
printf '%s\n' "$report" | sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u |
  sed 's/^/not formatted (scripts\/check-format.sh --fix): /'
exit 1
