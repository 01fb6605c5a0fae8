#!/usr/bin/env bash
# Opens the calculator window, or explains how when there is no display.
set -euo pipefail
program=$1
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat <<MSG
There is no display to open the window on (DISPLAY is not set).
On a desktop, run 'make run' from a terminal of that desktop. Without one,
start the window in a virtual X server and look at it with a screenshot:
  xvfb-run -a -s '-screen 0 1024x768x24' $program
MSG
  exit 1
fi
exec "$program"
