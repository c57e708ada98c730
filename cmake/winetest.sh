#!/bin/sh
# The Windows stage of `make test`: the test programs of the Windows build (ctest in its
# build folder) run under Wine, in the build's own Wine prefix, on a private X display.
#   sh cmake/winetest.sh BUILD-FOLDER JOBS [CTEST-OPTIONS...]
set -eu
dir=$(cd "${1:-build-windows}" && pwd)
jobs=${2:-4}
shift 2 || shift $#
# The same settings as the build's emulator command (cmake/mingw-i686.cmake).
export WINEPREFIX="$dir/wineprefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# Xvfb picks a free display number itself and writes it to the file when it is ready.
dfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dfile" >/dev/null 2>&1 &
xpid=$!
stop() {
  wineserver -k 2>/dev/null || true
  kill "$xpid" 2>/dev/null || true
  rm -f "$dfile"
}
trap stop EXIT
tries=0
until [ -s "$dfile" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ] || ! kill -0 "$xpid" 2>/dev/null; then
    echo "Xvfb did not start" >&2
    exit 1
  fi
  sleep 0.1
done
export DISPLAY=":$(head -n 1 "$dfile")"

# The prefix is made once (the longest step of the stage); later runs reuse it. Its windows
# are left unmanaged: there is no window manager on the display, and Wine would wait two
# seconds for one whenever a window is hidden.
if [ ! -f "$WINEPREFIX/.made" ]; then
  start=$(date +%s)
  wineboot -i
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
  wineserver -w
  touch "$WINEPREFIX/.made"
  echo "Wine prefix made in $(( $(date +%s) - start )) s"
fi
# One Wine session for every program of the stage, so that each starts without booting Wine
# again. Its background processes are started here, away from the test programs' output:
# ctest would otherwise wait for them, as they keep the output pipe of the first program open.
wineserver -p
wineboot >/dev/null 2>&1 </dev/null
ctest --test-dir "$dir" --output-on-failure -j "$jobs" "$@"
