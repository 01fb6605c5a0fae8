#!/bin/sh
# Runs a command in a session of the given locale, built into a private
# folder so that the machine need not have it installed (package locales):
#   in_locale.sh ja_JP.UTF-8 COMMAND [ARGUMENT...]
set -eu
locale=$1
shift
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
if ! localedef -i "${locale%%.*}" -f "${locale#*.}" "$folder/$locale" 2>/dev/null; then
  echo "FAIL could not build the $locale locale (package locales)"
  exit 1
fi
status=0
LOCPATH=$folder LANG=$locale LC_ALL=$locale "$@" || status=$?
exit $status
