#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A click that comes while a single frame waits for its tick is held back until the frame ends,
# and must then be handled at once, also when the engine stands still and nothing else happens
# on the display. Twenty times on one program: Stop, then Clear and Go in one burst; the engine
# must move within 3 s each time.
source "$(dirname "$0")/lib.bash"
BIN="$1"
TRIES=20
CLEAR=(700 60)

start_display
start_app "$BIN"
wait_until 20 first_picture || fail "no first picture"

# Any X event on the window that is not user input, to free a held click after a try failed.
poke() { xprop -id "$WID" -f _POKE 8s -set _POKE 1; }

held=0
for try in $(seq 1 "$TRIES"); do
  click "${STOP[@]}"
  sleep 0.3
  ! engine_moving || fail "try $try: the engine still moves after Stop"
  # Clear runs a single frame; Go arrives while that frame waits for its tick.
  xdotool mousemove --window "$WID" "${CLEAR[@]}" click --delay 0 1 \
    mousemove --window "$WID" "${GO[@]}" click --delay 0 1
  # Clear's own frame may still reach the screen: only a lasting movement counts.
  sleep 0.1
  if wait_until 3 engine_moving && engine_moving; then
    continue
  fi
  held=$((held + 1))
  echo "try $try: Go after Clear was held" >&2
  poke
  wait_until 5 engine_moving || fail "try $try: no animation even after an X event"
done

kill -0 "$APP_PID" 2>/dev/null || fail "the program died"
[ "$held" -eq 0 ] || fail "$held of $TRIES tries held the click"
click "${STOP[@]}"
sleep 0.1
click "${EXIT[@]}"
expect_clean_exit "after Stop and X"
echo "e2e held_click: passed, $TRIES of $TRIES tries moved"
