#!/usr/bin/env bash
# chisq-lines answers every input line with one output line, under the
# locale's decimal separator.
set -euo pipefail
tool=("$@")  # the tool, or a runner and its arguments with the tool last
status=0

check() {  # name, expected output, input (via stdin of the tool)
  local name=$1 expected=$2 actual code=0
  # A tool that ends with an error is a failed case, said as such, not the
  # silent end of the script that `set -e` would make of it.
  actual=$("${@:3}") || code=$?
  if [ "$code" -ne 0 ]; then
    echo "FAIL $name: exit status $code"
    printf '%s\n' "$actual"
    status=1
  elif [ "$actual" != "$expected" ]; then
    echo "FAIL $name"
    diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual") || true
    status=1
  else
    echo "ok   $name"
  fi
}

input=$(printf '3.841459\t1\n 10 \t$A\r\n\n3.84\n3.84\t5 \nabc\txyz\n1e309\t1\n3.84\t0\n-1\t2\n1e300\t2\n310\t250\n1\t2\t3\n')
expected='Prob(カイジジョウ <=3.8415) =0.950     df = 1
Prob(カイジジョウ <=10.0000) =0.560     df = 10
error: '"''"' is not a valid floating point value.
error: '"''"' is not a valid integer value.
error: '"'5 '"' is not a valid integer value.
error: '"'abc'"' is not a valid floating point value.
error: Floating point overflow.
error: '"'0'"' is not a valid positive integer value.
Prob(カイジジョウ <=-1.0000) =0.000     df = 2
Prob(カイジジョウ <=1E300) =1.000     df = 2
error: Floating point overflow.
error: '"'2\t3'"' is not a valid integer value.'
expected=$(printf '%b' "$expected")
check "point separator" "$expected" env LC_ALL=C.UTF-8 "${tool[@]}" <<<"$input"

# A locale whose separator is a comma, built into a private folder.
locales=$(mktemp -d)
trap 'rm -rf "$locales"' EXIT
if localedef -i de_DE -f UTF-8 "$locales/de_DE.UTF-8" 2>/dev/null; then
  check "comma separator" \
    "$(printf 'Prob(カイジジョウ <=3,8415) =0,950     df = 1\nerror: %s' "'3.84' is not a valid floating point value.")" \
    env LOCPATH="$locales" LC_ALL=de_DE.UTF-8 "${tool[@]}" <<<"$(printf '3,841459\t1\n3.84\t1')"
  # The tail answers are read and written with the same separator, DF too.
  check "comma separator in tail answers" \
    "$(printf '0,04974599072150302\n0,8638836284585888\nerror: %s' "'3.85' is not a valid floating point value.")" \
    env LOCPATH="$locales" LC_ALL=de_DE.UTF-8 "${tool[@]}" --upper <<<"$(printf '3,85 1\n0,5 2,5\n3.85 1')"
else
  echo "FAIL could not build the de_DE locale"
  status=1
fi

check "end of input gives exit code 0" "" "${tool[@]}" </dev/null
exit $status
