#!/usr/bin/env bash
# Opens the calculator window, or explains how when there is no display.
set -euo pipefail
program=$1
if [ ! -x "$program" ]; then
  echo "$program has not been built; 'make build' builds it." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat <<MSG
There is no display to open the window on (DISPLAY is not set).
On a desktop, run 'make run' from a terminal of that desktop. Without one,
start the window in a virtual X server and take a screenshot of it
(xvfb and imagemagick, installed by 'scripts/install-deps.sh test'):
  xvfb-run -a -s '-screen 0 1024x768x24' sh -c \\
    '$program & sleep 2; import -window root chisq-calc.png; kill \$!'
MSG
  exit 1
fi
exec "$program"
