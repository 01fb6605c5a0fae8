#!/usr/bin/env bash
# Runs the window's test driver under 64-bit Wine on an X server of its own:
#   run_window_test.sh PREFIX DRIVER.exe [ARGUMENTS...]
#   run_window_test.sh --setup PREFIX
# PREFIX is the window tests' own Wine prefix. --setup creates it (the
# fixture that every window test requires) and sets it up for the window:
# - a virtual desktop of 2560 x 1600, so that Wine itself activates windows
#   and moves the focus, with no window manager, and the window fits at
#   twice the designed scale;
# - the designed font "ＭＳ Ｐゴシック" substituted by the proportional
#   IPAPGothic: otherwise Wine takes the monospaced IPAGothic, whose wider
#   katakana make the labels run into their fields;
# - IPAPGothic linked to Tahoma, the font of message boxes, which has no
#   katakana;
# - the German locale, built privately with localedef beside the prefix.
# A test refuses to run in a prefix that is not set up, rather than set it
# up halfway itself. With CHISQ_TEST_LOCALE set (e.g. de_DE.UTF-8) the
# program runs in that locale.
set -euo pipefail

setup=false
if [ "$1" = --setup ]; then
  setup=true
  shift
fi
prefix=$1
here=$(cd "$(dirname "$0")" && pwd)
wine_run=$here/../../../scripts/wine-run.sh
wine_dir=/usr/lib/wine
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= WINEARCH=win64
# The stamp names the set-up: a prefix set up otherwise is set up anew.
stamp=$prefix/.chisq-window-ready-2560x1600
locales=$prefix.locales

workdir=$(mktemp -d)
xvfb_pid=
cleanup() {
  # Everything the test left running in the prefix, then the X server.
  "$wine_dir/wineserver" -k >/dev/null 2>&1 || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$workdir"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp 3>"$workdir/display" \
  >"$workdir/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$workdir/display" ] && break
  sleep 0.1
done
[ -s "$workdir/display" ] || { echo "Xvfb did not start"; cat "$workdir/xvfb.log"; exit 1; }
export DISPLAY=:$(head -n1 "$workdir/display")

# Sets the prefix up once; the stamp, written last, says it is complete. A
# setup that stopped halfway is done again from nothing.
set_up_prefix() {
  [ -e "$stamp" ] && return
  rm -rf "$prefix" "$locales"
  "$wine_run" "$prefix" cmd /c exit 0
  # regedit reads UTF-16 files; the font's name is not ASCII.
  printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' \
    '[HKEY_CURRENT_USER\Software\Wine\Explorer]' '"Desktop"="Default"' '' \
    '[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]' '"Default"="2560x1600"' '' \
    '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]' \
    '"ＭＳ Ｐゴシック"="IPAPGothic"' '' \
    '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink]' \
    '"Tahoma"=hex(7):69,00,70,00,61,00,67,00,70,00,2e,00,74,00,74,00,66,00,2c,00,49,00,50,00,41,00,50,00,47,00,6f,00,74,00,68,00,69,00,63,00,00,00,00,00' \
    '' |
    iconv -f UTF-8 -t UTF-16 >"$workdir/window.reg"
  "$wine_run" "$prefix" regedit /s "Z:$workdir/window.reg"
  # The server saves the registry as it ends; the desktop starts anew as a
  # virtual one.
  "$wine_dir/wineserver" -k
  "$wine_dir/wineserver" -w
  mkdir -p "$locales"
  localedef -i de_DE -f UTF-8 "$locales/de_DE.UTF-8"
  touch "$stamp"
}

if [ -n "${CHISQ_TEST_LOCALE:-}" ]; then
  [ -d "$locales/$CHISQ_TEST_LOCALE" ] || { echo "FAIL no locale $CHISQ_TEST_LOCALE in $locales"; exit 1; }
  export LOCPATH=$locales LC_ALL=$CHISQ_TEST_LOCALE
fi

if $setup; then
  set_up_prefix
  exit 0
fi
[ -e "$stamp" ] || { echo "FAIL the window tests' prefix $prefix is not set up (--setup)"; exit 1; }
driver=$2
shift 2
"$wine_run" "$prefix" "$driver" "$@"
