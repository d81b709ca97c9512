#!/usr/bin/env bash
# bench/windows/start_bench.sh BUILD_DIR [runs]: Quindle2's start beside the minimal Win32
# program's, under Wine on a screen of its own, at 96 and at 192 DPI, in a prefix of its own;
# then the inspector's opening time in each program at 96 DPI.
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${2:-15}
export WINEPREFIX="$build/bench-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
. "$(dirname "$0")/../../cmake/wine/fonts.sh"
Xvfb :78 -screen 0 2048x1536x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'wineserver -k 2>/dev/null || true; kill $xvfb' EXIT
sleep 1
export DISPLAY=:78
"$(dirname "$0")/../../cmake/wine/prepare_prefix.sh"
for dpi in 96 192; do
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $dpi /f >/dev/null 2>&1
  echo -n "$dpi DPI: "
  wine "$build/bin/windows_start_bench.exe" "Z:$build/Quindle2.exe" "Z:$build/bin/windows_minimal_form.exe" "$runs" | tr -d '\r'
done
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
wine "$build/bin/windows_inspector_bench.exe" "$runs" | tr -d '\r'
