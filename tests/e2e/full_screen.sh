#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Screens of a classroom, in the real window. On a 1920 x 1080 projector F11 fills the screen:
# the picture is drawn about 1.58 times larger, centred on the face colour, and F11 or Esc gives
# back the window at 1219 x 532 with its first picture, pixel for pixel; a zoom chosen before
# comes back too; under a window manager too. On a 1024 x 600 netbook Ctrl++ never takes the window past the screen.
source "$(dirname "$0")/lib.bash"
BIN="$1"

geometry() {
  xdotool getwindowgeometry --shell "$WID" |
    awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print w "x" h "+" x "+" y}'
}
window_size() { geometry | cut -d+ -f1; }
geometry_is() { [ "$(geometry)" = "$1" ]; }
size_is() { [ "$(window_size)" = "$1" ]; }
expect_geometry() { wait_until 10 geometry_is "$1" || fail "$2: the window is $(geometry), not $1"; }
expect_size() { wait_until 10 size_is "$1" || fail "$2: the window is $(window_size), not $1"; }

# (x, y) of the window's picture at 100 %, where it lies in full screen: scale and centring.
ZOOM="$(awk 'BEGIN { print 1920 / 1219 }')"
OFFSET_Y=$(((1080 - $(awk -v z="$ZOOM" 'BEGIN { printf "%.0f", 532 * z }')) / 2))
full() { awk -v z="$ZOOM" -v x="$1" -v y="$2" -v oy="$OFFSET_Y" \
  'BEGIN { printf "%.0f %.0f\n", x * z, y * z + oy }'; }

# drawn_at_full FILE: the hot wall, the diagram's box edge and its white ground lie where the
# scaled picture has them, and the margins above and below show the face colour.
FACE=""
drawn_at_full() {
  local x y
  read -r x y < <(full 74 100)
  colour_near "$1" "$x" "$y" 255,0,0 || { echo "no hot wall at $x,$y" >&2; return 1; }
  # The diagram box's right border (x = 1208 at 100 %) and the white just inside it.
  read -r x y < <(full 1200 300)
  colour_near "$1" "$x" "$y" 255,255,255 || { echo "no white diagram at $x,$y" >&2; return 1; }
  read -r x y < <(full 1208 300)
  colour_near "$1" "$x" "$y" 0,0,0 || { echo "no diagram border at $x,$y" >&2; return 1; }
  [ "$(pixel "$1" 960 $((OFFSET_Y / 2)))" = "$FACE" ] || { echo "top margin not $FACE" >&2; return 1; }
  [ "$(pixel "$1" 960 $((1080 - OFFSET_Y / 2)))" = "$FACE" ] ||
    { echo "bottom margin not $FACE" >&2; return 1; }
}

shown_full() { shot "$WORK/full.png"; drawn_at_full "$WORK/full.png" 2>/dev/null; }

start_display 1920x1080
start_app "$BIN"
wait_until 20 first_picture || fail "no first picture"
expect_size 1219x532 "at the start"
sleep 0.3
shot "$WORK/before.png"
FACE="$(pixel "$WORK/before.png" 10 300)"
click 9 9  # "Quindara", which takes no focus: the window has the keyboard

for leave in F11 Escape; do
  xdotool key F11
  expect_geometry 1920x1080+0+0 "after F11"
  wait_until 10 shown_full || { drawn_at_full "$WORK/full.png"; fail "full screen picture"; }
  # The zoom keys leave the full screen's picture as it is.
  xdotool key ctrl+minus ctrl+0
  sleep 0.3
  shot "$WORK/full-keys.png"
  drawn_at_full "$WORK/full-keys.png" || fail "the zoom keys changed the full screen picture"
  xdotool key "$leave"
  expect_size 1219x532 "after $leave"
  sleep 0.3
  shot "$WORK/after.png"
  if region_differs "$WORK/before.png" "$WORK/after.png" 1219 532 0 0; then
    fail "after $leave the window differs from its first picture"
  fi
done

# A zoom chosen before full screen is the zoom after it.
xdotool key ctrl+minus
expect_size 1097x479 "after Ctrl+-"
xdotool key F11
expect_geometry 1920x1080+0+0 "after F11 at 90 %"
xdotool key Escape
expect_size 1097x479 "after Esc at 90 %"
xdotool key ctrl+0
expect_size 1219x532 "after Ctrl+0"
click "${EXIT[@]}"
expect_clean_exit "after X"
kill "$XVFB_PID"; wait "$XVFB_PID" 2>/dev/null || true; XVFB_PID=""

# Under a window manager (openbox) the window asks it for full screen, and after Esc it is back
# where it was, with the hints of its fixed size and no maximise function.
start_display 1920x1080
start_window_manager
start_app "$BIN"
wait_until 20 first_picture || fail "no first picture under openbox"
placed="$(geometry)"
hints="$(xprop -id "$WID" _MOTIF_WM_HINTS)"
xdotool windowfocus --sync "$WID"
xdotool key F11
expect_geometry 1920x1080+0+0 "after F11 under openbox"
xprop -id "$WID" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN || fail "openbox was not asked"
wait_until 10 shown_full || { drawn_at_full "$WORK/full.png"; fail "full screen under openbox"; }
xdotool key Escape
expect_geometry "$placed" "after Esc under openbox"
[ "$(xprop -id "$WID" _MOTIF_WM_HINTS)" = "$hints" ] || fail "other window hints after Esc"
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=""
kill "$WM_PID"; wait "$WM_PID" 2>/dev/null || true
kill "$XVFB_PID"; wait "$XVFB_PID" 2>/dev/null || true; XVFB_PID=""

# A netbook: the window opens at 80 %, the largest step that fits; Ctrl++ and Ctrl with the
# wheel go up to it and no further, and the window stays on the screen.
on_screen() {
  local g w h x y
  g="$(geometry)"
  IFS='x+' read -r w h x y <<<"$g"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1024 ] && [ $((y + h)) -le 600 ] ||
    fail "$1: the window at $g leaves the 1024 x 600 screen"
}
start_display 1024x600
start_app "$BIN"

expect_size 975x426 "on a 1024 x 600 screen"
click 9 9
xdotool key ctrl+plus
sleep 0.3
expect_size 975x426 "after Ctrl++ at the largest step that fits"
on_screen "after Ctrl++"
xdotool key ctrl+minus
expect_size 914x399 "after Ctrl+-"
xdotool key ctrl+plus ctrl+plus ctrl+equal
sleep 0.3
expect_size 975x426 "after Ctrl++ three times from 75 %"
xdotool mousemove --window "$WID" 300 200 keydown ctrl click 4 click 4 keyup ctrl
sleep 0.3
expect_size 975x426 "after Ctrl and the wheel up"
on_screen "after the wheel"
echo "e2e full screen: passed"
