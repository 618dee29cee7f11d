#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on an Xvfb display: it opens with its title and first picture, Go animates,
# Stop halts, "X" closes it and the process exits with status 0.
source "$(dirname "$0")/lib.bash"
BIN="$1"

start_display
start_app "$BIN"

title="$(xdotool getwindowname "$WID")"
[ "$title" = "Quindara     by Torvik" ] || fail "title is '$title'"

# Start-up has drawn when the hot wall is red and the diagram box is white.
wait_until 20 first_picture || fail "no first picture: hot wall $(pixel "$WORK/first.png" 74 100)"
[ "$(pixel "$WORK/first.png" 1200 324)" = "255,255,255" ] || fail "the diagram box is not white"

click "${GO[@]}"
wait_until 20 engine_moving || fail "the engine does not move after Go"

click "${STOP[@]}"
still() {
  shot "$WORK/c.png"
  sleep 0.2
  shot "$WORK/d.png"
  ! region_differs "$WORK/c.png" "$WORK/d.png" 1219 532 0 0
}
wait_until 20 still || fail "the picture still changes after Stop"

click "${EXIT[@]}"
expect_clean_exit "after X"
echo "e2e window: passed"
