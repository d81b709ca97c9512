#!/bin/sh
# cmake/wine/run.sh PREFIX PROGRAM.exe [ARGS...]
# Runs a Windows program under Wine in the build folder's own prefix, never the user's
# ~/.wine. The first program of a test run creates the prefix (many seconds), the others
# wait for it on a lock; a wineserver that outlives each program by half a minute spares
# the next one the server's start.
set -e
WINEPREFIX=$1
shift
export WINEPREFIX
# Wine's own messages (a 64-bit-only Wine warns that wine32 is missing) would bury a
# test's output; no .NET or browser engine is wanted, so Wine never offers to fetch one, and
# the installer's shortcuts stay in the prefix (no menu entries made on the desktop).
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml,winemenubuilder.exe=}"
. "$(dirname "$0")/fonts.sh"
mkdir -p "$WINEPREFIX"
(
  flock 9
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    "$(dirname "$0")/prepare_prefix.sh" 9>&-
  fi
  # Its output away from the caller's pipes, which ctest reads until they close.
  wineserver -p30 </dev/null >/dev/null 2>&1 9>&- || true  # fails when one already runs
) 9>"$WINEPREFIX.lock"
# Wine's own background processes (services, explorer) inherit the first program's output
# and outlive it by seconds; a caller that reads until its pipes close (ctest) would wait
# for them. So the program writes to a file, passed on when it ends.
output=$(mktemp)
trap 'rm -f "$output"' EXIT
status=0
wine "$@" >"$output" 2>&1 || status=$?
cat "$output"
exit "$status"
