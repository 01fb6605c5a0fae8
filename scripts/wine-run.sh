#!/usr/bin/env bash
# Runs a Windows program under 64-bit Wine in a prefix of its own:
#   scripts/wine-run.sh PREFIX PROGRAM.exe [ARGUMENTS...]
# The cross-build's CMAKE_CROSSCOMPILING_EMULATOR, so that tests start .exe
# files by themselves. PREFIX is created on first use (wineboot, about 40 s);
# runs that start together wait for it under a lock. Standard streams and the
# exit code are the program's.
#
# /usr/lib/wine/wine64 directly: /usr/bin/wine picks the 32-bit loader when
# wine32 is installed, and this machine kind cannot run 32-bit programs.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 PREFIX PROGRAM [ARGUMENTS...]" >&2
  exit 2
fi
prefix=$1
shift

wine_dir=/usr/lib/wine
export WINEPREFIX=$prefix
export WINEDEBUG=-all
# No .NET or Gecko installers: they would ask over the network at start.
export WINEDLLOVERRIDES=mscoree,mshtml=
export WINEARCH=win64

# The prefix is ready once its stamp exists; the lock file lives beside it.
stamp=$prefix/.chisq-ready
if [ ! -e "$stamp" ]; then
  mkdir -p "$(dirname "$prefix")"
  exec 9>"$prefix.lock"
  flock 9
  if [ ! -e "$stamp" ]; then
    "$wine_dir/wine64" wineboot -i >"$prefix.log" 2>&1 </dev/null
    "$wine_dir/wineserver" -w
    touch "$stamp"
  fi
  flock -u 9
  exec 9>&-
fi

# A wine server started here would inherit the caller's output pipes and hold
# them open for seconds after the program ends (a test runner waits for
# that); started on its own with no streams, it does not.
"$wine_dir/wineserver" -p 30 </dev/null >/dev/null 2>&1 || true

exec "$wine_dir/wine64" "$@"
