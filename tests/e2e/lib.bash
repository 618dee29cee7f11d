# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers of the end-to-end tests: a private Xvfb display, the program's window, screenshots and
# pixels. Sourced by the tests.
set -euo pipefail

WORK="$(mktemp -d)"
# The language the menu keeps is kept here, never in the user's settings.
export XDG_CONFIG_HOME="$WORK/config"
XVFB_PID=""
APP_PID=""

cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# start_display [WxH]: starts Xvfb on a free display number and exports DISPLAY.
start_display() {
  local size="${1:-1400x700}"
  exec 3>"$WORK/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  exec 3>&-
  local i
  for i in $(seq 1 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.05
  done
  [ -s "$WORK/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$WORK/display")"
}

# start_window_manager: starts openbox on the display, ended with the test.
start_window_manager() {
  openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
  WM_PID=$!
  trap 'kill $WM_PID 2>/dev/null || true; cleanup' EXIT
  wait_until 20 wmctrl -m >/dev/null 2>&1 || fail "openbox did not start"
}

# start_app BINARY [ARGUMENTS...]: starts the program and waits for its main window; sets APP_PID
# and WID.
start_app() {
  "$@" >"$WORK/app.log" 2>&1 &
  APP_PID=$!
  WID="$(timeout 20 xdotool search --sync --onlyvisible --name '^Quindara' | head -n1)" ||
    fail "the window did not appear"
  [ -n "$WID" ] || fail "the window did not appear"
}

# window_origin: prints "X Y" of the window's client area on the screen.
window_origin() {
  xdotool getwindowgeometry --shell "$WID" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}'
}

# shot FILE: screenshot of the whole screen.
shot() { import -silent -window root "$1"; }

# pixel FILE X Y: prints the colour at window-client coordinates as "r,g,b".
pixel() {
  local ox oy
  read -r ox oy < <(window_origin)
  convert "$1" -format "%[fx:int(255*p{$((ox + $2)),$((oy + $3))}.r)],%[fx:int(255*p{$((ox + $2)),$((oy + $3))}.g)],%[fx:int(255*p{$((ox + $2)),$((oy + $3))}.b)]" info:
}

# colour_near FILE X Y R,G,B: the colour within a pixel of the window-client (X, Y).
colour_near() {
  local dx dy
  for dx in -1 0 1; do
    for dy in -1 0 1; do
      [ "$(pixel "$1" $(($2 + dx)) $(($3 + dy)))" = "$4" ] && return 0
    done
  done
  return 1
}

# region_differs A B W H X Y: true when the window-client rectangle differs between two shots.
region_differs() {
  local ox oy n
  read -r ox oy < <(window_origin)
  local geom="$3x$4+$((ox + $5))+$((oy + $6))"
  n="$(compare -metric AE "$1[$geom]" "$2[$geom]" null: 2>&1)" || true
  [[ "$n" =~ ^[0-9.e+]+$ ]] || fail "cannot compare screenshots: $n"
  [ "$n" != "0" ]
}

# wait_until SECONDS COMMAND...: polls COMMAND until it succeeds.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  while ! "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# click X Y: clicks at window-client coordinates.
click() { xdotool mousemove --window "$WID" "$1" "$2" click 1; }

# Pixel coordinates of the run-control buttons (twips / 15).
GO=(892 12)
STOP=(1036 12)
EXIT=(1084 12)

# first_picture: true once start-up has drawn (the hot wall is red).
first_picture() {
  shot "$WORK/first.png"
  [ "$(pixel "$WORK/first.png" 74 100)" = "255,0,0" ]
}

# engine_moving: true when the engine drawing changes within a tenth of a second.
engine_moving() {
  shot "$WORK/moving-a.png"
  sleep 0.1
  shot "$WORK/moving-b.png"
  region_differs "$WORK/moving-a.png" "$WORK/moving-b.png" 540 530 0 0
}

# expect_clean_exit: the program ends within 20 s with status 0.
expect_clean_exit() {
  timeout 20 tail --pid="$APP_PID" -f /dev/null || fail "the program did not exit: $1"
  local status=0
  wait "$APP_PID" || status=$?
  APP_PID=""
  [ "$status" -eq 0 ] || fail "exit status $status: $1"
}
