#!/bin/sh
# cmake/wine/prepare_prefix.sh: makes the Wine prefix in $WINEPREFIX (on $DISPLAY) fit for
# driving programs from outside, for the tests, the benchmarks and the screenshots.
# - No window manager runs on Xvfb: Wine frames the windows itself, and does not wait two
#   seconds for one to acknowledge every window that is hidden.
# - Wine's USB driver is removed: in a container without USB its service process can crash.
# - A crashing process ends without a debugger: Wine's would open a console window over the
#   program under test and take its keys. A test sees the crash as the program gone.
# The server is stopped at the end, so that every later process starts from these settings.
set -e
wineboot --init </dev/null >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
wine reg delete 'HKLM\System\CurrentControlSet\Services\wineusb' /f </dev/null >/dev/null 2>&1 || true
wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /d '' /f \
  </dev/null >/dev/null 2>&1
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
