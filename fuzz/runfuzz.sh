#!/bin/sh
# runfuzz.sh PROGRAM CORPUS SECONDS [more libFuzzer options]: runs a fuzz target for SECONDS
# on the committed corpus, with the inputs it finds kept in a scratch folder (removed after),
# and fails when the target finds a fault. A finding is left as crash-*, leak-* or timeout-*
# in the current folder, to be added to the corpus once mended. The paths given to the
# target are absolute: a target may change its current folder.
prog=$1 corpus=$2 seconds=$3
shift 3
scratch=$(mktemp -d) || exit 1
mkdir -p "$corpus"
TESSAK_BACKEND=headless ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  "$prog" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
  -print_final_stats=1 -artifact_prefix="$(pwd)/" "$@" "$scratch" "$(cd "$corpus" && pwd)"
status=$?
rm -rf "$scratch"
exit $status
