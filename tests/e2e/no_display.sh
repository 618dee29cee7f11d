#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a display to connect to, the program says so in Italian, with how to run it, and ends
# with status 1: no abort, none of the toolkit's own English lines.
source "$(dirname "$0")/lib.bash"
BIN="$1"

# A display number no server answers on.
free=4242
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done

for display in "" ":$free"; do
  set +e
  if [ -z "$display" ]; then
    err="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$BIN" 2>&1 >/dev/null)"
  else
    err="$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" timeout 20 "$BIN" \
      2>&1 >/dev/null)"
  fi
  status=$?
  set -e
  what="DISPLAY='${display}'"
  [ "$status" -eq 1 ] || fail "$what: exit status $status, not 1: $err"
  grep -q '^quindara: Nessuno schermo su cui aprire la finestra' <<<"$err" ||
    fail "$what: no Italian message: $err"
  grep -q 'quindara.html' <<<"$err" || fail "$what: the message says not how to run it: $err"
  ! grep -q -i 'plugin\|qt\.qpa\|Aborted' <<<"$err" || fail "$what: the toolkit's own lines: $err"
  [ "$(wc -l <<<"$err")" -eq 1 ] || fail "$what: more than the one line: $err"
done
echo "no display: the Italian message and status 1"
