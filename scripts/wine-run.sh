#!/usr/bin/env bash
# Runs a Windows program under 64-bit Wine in a prefix of its own:
#   scripts/wine-run.sh PREFIX PROGRAM.exe [ARGUMENTS...]
# The cross-build's CMAKE_CROSSCOMPILING_EMULATOR, so that tests start .exe
# files by themselves. PREFIX is created on first use (wineboot, about 40 s);
# runs that start together wait for it under a lock. Standard streams and the
# exit code are the program's.
#
#   scripts/wine-run.sh --start PREFIX   creates PREFIX if needed and starts
#                                        its Wine server and services
#   scripts/wine-run.sh --stop PREFIX    ends them
# Wine's services (services.exe, rpcss, ...) start with the first program of
# a server and inherit that program's standard streams: a test runner that
# waits for its test's output to close would wait for them. The tests start
# them beforehand, with no streams, as a fixture (--start), and end them
# after (--stop).
#
# /usr/lib/wine/wine64 directly: /usr/bin/wine picks the 32-bit loader when
# wine32 is installed, and this machine kind cannot run 32-bit programs.
set -euo pipefail

usage() {
  echo "usage: $0 PREFIX PROGRAM [ARGUMENTS...] | --start PREFIX | --stop PREFIX" >&2
  exit 2
}
[ $# -ge 2 ] || usage
action=run
case $1 in
  --start) action=start; shift ;;
  --stop) action=stop; shift ;;
esac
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
if [ ! -e "$stamp" ] && [ "$action" != stop ]; then
  mkdir -p "$(dirname "$prefix")"
  exec 9>"$prefix.lock"
  flock 9
  if [ ! -e "$stamp" ]; then
    "$wine_dir/wine64" wineboot -i </dev/null >"$prefix.log" 2>&1
    "$wine_dir/wineserver" -w </dev/null >/dev/null 2>&1
    touch "$stamp"
  fi
  flock -u 9
  exec 9>&-
fi

case $action in
  start)
    # The server stays up to five minutes after its last program, then ends
    # with its services, should --stop never come.
    # (A server already running for the prefix makes this one end at once.)
    "$wine_dir/wineserver" -p300 </dev/null >/dev/null 2>&1 || true
    "$wine_dir/wine64" cmd /c exit </dev/null >/dev/null 2>&1
    ;;
  stop)
    if [ -e "$stamp" ]; then
      "$wine_dir/wineserver" -k </dev/null >/dev/null 2>&1 || true
    fi
    ;;
  run)
    [ $# -ge 1 ] || usage
    exec "$wine_dir/wine64" "$@"
    ;;
esac
