#!/usr/bin/env bash
# Soak: the real Quindle2 on its own X server, driven by real input events (as a user's
# mouse and keyboard are), shows and closes the error box for an invalid x BOXES times;
# the program's resident memory must stay flat. Synthetic Qt events do not reach the X11
# code where a box can hold on to memory after it closes, hence xdotool.
#   error_box_soak.sh <Quindle2> [boxes]     (ctest label: soak)
set -euo pipefail
program=$1
boxes=${2:-1000}

if [ -z "${SOAK_UNDER_XVFB:-}" ]; then
  exec env SOAK_UNDER_XVFB=1 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

"$program" & pid=$!
trap 'kill $pid 2>/dev/null' EXIT
xdotool search --sync --pid "$pid" --name '^Exp$' >/dev/null
# The form's client area at 201,173 with no window manager: EditX at 136,8, Button1 at 8,16.
xdotool mousemove 413 191 click 1 key ctrl+a type abc
resident() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }
report_invalid_x() {
  for _ in $(seq "$1"); do
    xdotool mousemove 246 201 click 1 sleep 0.03 key Return sleep 0.03
  done
}
report_invalid_x 100  # the first boxes settle caches and fonts
before=$(resident)
report_invalid_x "$boxes"
after=$(resident)
kill -0 "$pid"  # still running
echo "resident memory over $boxes boxes: $before KB before, $after KB after" \
     "($(( (after - before) * 1000 / boxes )) bytes per box)"
[ $(( after - before )) -lt $(( boxes / 4 )) ] || { echo "memory grows with every box" >&2; exit 1; }
