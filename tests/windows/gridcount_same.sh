#!/bin/sh
# The Windows gridcount, run under Wine, answers as the Linux one over the ten built-in grids:
# the same text (its lines end in CR LF, as a Windows program's output does) and the same exit
# code, with and without the figures and solutions.
#   sh gridcount_same.sh LINUX-GRIDCOUNT WINDOWS-GRIDCOUNT WINE-COMMAND...
set -u
linux=$1
windows=$2
shift 2
here=$(mktemp -d)
trap 'rm -rf "$here"' EXIT
fail=0
for opts in "all" "-v all"; do
  # shellcheck disable=SC2086
  "$linux" $opts >"$here/linux" 2>&1
  lcode=$?
  # shellcheck disable=SC2086
  "$@" "$windows" $opts >"$here/windows" 2>&1
  wcode=$?
  tr -d '\r' <"$here/windows" >"$here/windows.lf"
  if ! cmp -s "$here/linux" "$here/windows.lf"; then
    echo "gridcount $opts: the Windows tool answers otherwise (< Linux, > Windows):"
    diff "$here/linux" "$here/windows.lf" | head -20
    fail=1
  elif [ "$lcode" != "$wcode" ]; then
    echo "gridcount $opts: exit code $wcode on Windows, $lcode on Linux"
    fail=1
  else
    echo "gridcount $opts: $(wc -l <"$here/linux") lines and exit code $lcode on both"
  fi
done
exit $fail
