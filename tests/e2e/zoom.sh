#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Zoom in the real window: on a 1024 x 768 screen it opens at 80 %, small enough to fit; on a
# large one at 100 %, and Ctrl++, Ctrl+-, Ctrl+0 and Ctrl with the wheel change its size in
# steps, the picture drawn at each size; back at 100 % it is the same picture, pixel for pixel.
source "$(dirname "$0")/lib.bash"
BIN="$1"

window_size() { xdotool getwindowgeometry --shell "$WID" | awk -F= '/^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print w "x" h}'; }

# hot_wall_at FILE X Y: the red of the hot wall within a pixel of the window's (X, Y).
hot_wall_at() { colour_near "$1" "$2" "$3" 255,0,0; }

size_is() { [ "$(window_size)" = "$1" ]; }
expect_size() {
  wait_until 10 size_is "$1" || fail "$2: the window is $(window_size), not $1"
}

start_display 1024x768
start_app "$BIN"
expect_size 975x426 "on a 1024 x 768 screen"
shown_at_80() { shot "$WORK/small.png"; hot_wall_at "$WORK/small.png" 59 80; }
wait_until 20 shown_at_80 || fail "no hot wall at 80 %"
click 9 9  # "Quindara", which takes no focus: the window has the keyboard
xdotool key ctrl+0
expect_size 1219x532 "after Ctrl+0 on the small screen"
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=""
kill "$XVFB_PID"; wait "$XVFB_PID" 2>/dev/null || true; XVFB_PID=""

start_display 2600x1300
start_app "$BIN"
wait_until 20 first_picture || fail "no first picture"
expect_size 1219x532 "on a large screen"
sleep 0.3
shot "$WORK/at100.png"
xdotool windowfocus --sync "$WID"
# (keys, window size, where the hot wall is)
steps=(
  "ctrl+plus 1341x585 81,110"
  "ctrl+plus ctrl+equal ctrl+plus ctrl+plus 2438x1064 148,200"
  "ctrl+minus 2133x931 130,175"
  "ctrl+0 1219x532 74,100"
  "ctrl+minus 1097x479 67,90"
)
for step in "${steps[@]}"; do
  read -r -a words <<<"$step"
  n=${#words[@]}
  keys=("${words[@]:0:n-2}")
  size="${words[n-2]}"
  IFS=, read -r hx hy <<<"${words[n-1]}"
  xdotool key "${keys[@]}"
  expect_size "$size" "after ${keys[*]}"
  drawn() { shot "$WORK/step.png"; hot_wall_at "$WORK/step.png" "$hx" "$hy"; }
  wait_until 10 drawn || fail "after ${keys[*]}: no hot wall at $hx,$hy"
done
# Ctrl with the wheel, up one step from 90 %.
xdotool mousemove --window "$WID" 300 200 keydown ctrl click 4 keyup ctrl
expect_size 1219x532 "after Ctrl and the wheel up"
sleep 0.3
shot "$WORK/back.png"
if region_differs "$WORK/at100.png" "$WORK/back.png" 1219 532 0 0; then
  fail "back at 100 % the window differs from its first picture"
fi
click "${EXIT[@]}"
expect_clean_exit "after X"
echo "e2e zoom: passed"
