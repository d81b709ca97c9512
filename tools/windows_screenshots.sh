#!/usr/bin/env bash
# Redraws docs/screenshots/windows-*.png from the Windows programs under Wine on Xvfb (./run
# windows-screenshots). With no window manager, Wine frames the windows itself; in
# a prefix of its own so that the tests' prefix stays as it was.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/windows
export WINEPREFIX="$PWD/$build/screenshot-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
. cmake/wine/fonts.sh
out=docs/screenshots

shoot() {  # shoot POSE FILE
  local display=$1 pose=$2 file=$3 line
  DISPLAY=$display wine "$build/bin/windows_screenshot_poser.exe" "$pose" | while read -r line; do
    line=${line%$'\r'}  # a Windows program's line ends in CR LF
    case "$line" in
      RECT*)
        read -r _ left top width height <<<"$line"
        xwd -root -display "$display" -silent | xwdtopnm 2>/dev/null |
          pnmcut -left "$left" -top "$top" -width "$width" -height "$height" | pnmtopng >"$out/$file"
        echo "$out/$file" ;;
    esac
  done
}

# Large enough for the windows at 192 DPI (twice the size) where they were laid out.
Xvfb :77 -screen 0 2048x1536x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'wineserver -k 2>/dev/null || true; kill $xvfb' EXIT
sleep 1
DISPLAY=:77 cmake/wine/prepare_prefix.sh
# At 96 DPI (100 %), then at 192 (200 %): Wine takes the DPI from LogPixels when a program
# starts.
for dpi in 96 192; do
  DISPLAY=:77 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $dpi /f >/dev/null 2>&1
  suffix=$([ $dpi = 96 ] || echo "-$dpi")
  shoot :77 zelvar windows-zelvar$suffix.png
  shoot :77 quindle2 windows-quindle2$suffix.png
  shoot :77 quindle2-error windows-quindle2-error$suffix.png
  shoot :77 quindle1 windows-quindle1$suffix.png
  for program in zelvar quindle2 quindle1; do
    shoot :77 $program-inspector windows-inspector-$program$suffix.png
  done
done
